#pragma once
// What the sharing adapter asks of a sharing service: whether it exists, the share sheet,
// sharing a picture, opening the game's social page and the friend invitation. Each platform
// gives its own backend; outcomes arrive later through the signals, on the loop thread.

#include <string>

#include "engine/Picture.h"
#include "engine/Signal.h"

namespace pondrix {

/// How a friend invitation ended.
enum class InviteOutcome { Cancelled, Failed, Success };

/// One sharing service. The sharing adapter owns its backend.
class ShareBackend {
public:
    virtual ~ShareBackend() = default;

    /// Whether the service exists on this device; when false no other call is made.
    virtual bool isSupported() const = 0;
    /// Whether a plain share of a text can be offered now.
    virtual bool supportsGenericShare() const = 0;
    /// Whether the service can reach the social network (its page and invitations).
    virtual bool supportsFacebook() const = 0;
    /// Starts the social network's side with the game's app id.
    virtual void startFacebook(const std::string& appId) = 0;
    /// Offers a text with a subject.
    virtual void share(const std::string& subject, const std::string& message) = 0;
    /// Offers a picture, shown at width x height pixels, with a subject and a message; the
    /// share dialog's end is reported by onShareDialogEnded.
    virtual void shareImage(const std::string& subject, const std::string& message,
                            const px::Picture& picture, int width, int height) = 0;
    /// Opens the game's social page.
    virtual void openPage(const std::string& address) = 0;
    /// Opens the friend invitation with its link and picture; its end is reported by
    /// onInviteOutcome.
    virtual void invite(const std::string& link, const std::string& pictureAddress) = 0;

    /// The share dialog of a picture ended, whatever its outcome.
    px::Signal<>& onShareDialogEnded() { return shareDialogEnded_; }
    /// The friend invitation ended.
    px::Signal<InviteOutcome>& onInviteOutcome() { return inviteOutcome_; }

protected:
    px::Signal<> shareDialogEnded_;
    px::Signal<InviteOutcome> inviteOutcome_;
};

}  // namespace pondrix
