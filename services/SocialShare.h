#pragma once
// Sharing: the share sheet, sharing a picture, the game's social page and the friend
// invitation, over a backend that says whether its service exists. Where it does not, every
// operation does nothing and reports nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/Picture.h"
#include "engine/Signal.h"
#include "services/ServiceEvent.h"
#include "services/ServiceSettings.h"
#include "services/ShareBackend.h"

namespace pondrix {

/// The sharing adapter. It owns its backend; whoever listens to its signals outlives it.
class SocialShare {
public:
    /// The subject of every share.
    static constexpr const char* kSubject = "#Pondrix";
    /// The request for help sent with the board's picture, before the share link.
    static constexpr const char* kHelpMessage = "Can you help me find all the words? ";
    /// The size in pixels of a shared picture.
    static constexpr int kPictureSize = 800;

    /// Listens to the backend and starts the social network's side when the service exists.
    /// playerId labels the events.
    SocialShare(std::unique_ptr<ShareBackend> backend, ServiceSettings settings,
                std::function<std::string()> playerId);

    /// Whether the service exists on this device.
    bool isSupported() const { return supported_; }
    /// Shares a message through the share sheet, with the subject "#Pondrix".
    void genericShare(const std::string& message);
    /// Shares the board's picture at 800 x 800 with the request for help and the share link.
    void shareGenericMessageWithImage(const px::Picture& picture);
    /// Opens the game's social page.
    void openFacebookPage();
    /// Opens the friend invitation.
    void inviteFriends();

    /// Analytics events to send.
    px::Signal<const ServiceEvent&>& onEvent() { return event_; }
    /// The share dialog of a picture ended (the shell reclaims memory then).
    px::Signal<>& onShareDialogEnded() { return shareDialogEnded_; }

private:
    void report(const std::string& category, const std::string& action);

    std::unique_ptr<ShareBackend> backend_;
    ServiceSettings settings_;
    std::function<std::string()> playerId_;
    bool supported_ = false;
    px::Signal<const ServiceEvent&> event_;
    px::Signal<> shareDialogEnded_;
};

}  // namespace pondrix
