#pragma once
// The whole server without its HTTP transport: it routes each request to its desk, applies
// the per-address rate limit and the body size limits, and turns every failure into a 4xx or
// 5xx reply. Safe to call from many threads at once.

#include <memory>
#include <string>

#include "server/CompetitionDesk.h"
#include "server/GamesDesk.h"
#include "server/HttpExchange.h"
#include "server/RateLimiter.h"
#include "server/ServedSettings.h"
#include "server/ServerClock.h"
#include "server/ServerOptions.h"
#include "server/SettingsHolder.h"
#include "server/Storage.h"
#include "server/SupportDesk.h"

namespace pondrix::server {

/// The largest form body accepted (the records and requests of the game are far smaller).
inline constexpr std::size_t kMaxFormBytes = 8 * 1024;

/// The server's endpoints over one storage.
class ServerApp {
public:
    /// Serves storage with the settings read from options; publicUrl names the server in the
    /// upload reply. Throws std::runtime_error when the settings file is unusable.
    ServerApp(const ServerOptions& options, std::unique_ptr<Storage> storage,
              std::string publicUrl);

    /// Answers one request.
    HttpReply handle(const HttpRequest& request);
    /// Reads the settings file again (SIGHUP); a bad file keeps the old settings.
    void reloadSettings();

    /// The storage, for the start-up line and tests.
    Storage& storage() { return *storage_; }

private:
    HttpReply route(const HttpRequest& request);
    HttpReply recordDatabase(const FormFields& form);

    std::unique_ptr<Storage> storage_;
    ServerClock clock_;
    SettingsHolder settings_;
    RateLimiter limiter_;
    CompetitionDesk competition_;
    GamesDesk games_;
    SupportDesk support_;
};

}  // namespace pondrix::server
