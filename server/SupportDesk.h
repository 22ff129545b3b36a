#pragma once
// The support transfer: a player on the served debug list uploads the progress document as
// debug_<player id>.xml, and support staff put a prepared one in its place for the player to
// download.

#include <optional>
#include <string>
#include <string_view>

#include "server/HttpExchange.h"

namespace pondrix::server {

class SettingsHolder;

/// The largest progress document accepted for upload.
inline constexpr std::size_t kMaxUploadBytes = 1024 * 1024;

/// Answers uploads and downloads; the settings outlive it.
class SupportDesk {
public:
    /// Keeps files in folder; the upload reply names publicUrl as the base.
    SupportDesk(std::string folder, std::string publicUrl, const SettingsHolder& settings);

    /// POST data_upload.php?filename=NAME with the document as the body.
    HttpReply upload(const HttpRequest& request);
    /// GET /Pondrix/user_debug/NAME.
    HttpReply download(const HttpRequest& request, std::string_view name);

    /// The player id of a support file name "debug_<player id>.xml"; nothing for any other.
    static std::optional<std::string> playerOfFileName(std::string_view name);

private:
    // The refusal of a name, or nothing when the player may use the transfer.
    std::optional<HttpReply> refuse(std::string_view name) const;

    std::string folder_, publicUrl_;
    const SettingsHolder& settings_;
};

}  // namespace pondrix::server
