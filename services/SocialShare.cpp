/*
 * Passes share requests to the backend and turns its later answers into analytics events and the
 * dialog-ended signal. Pictures and invitations report "started" on request and their outcome when
 * the backend signals it; plain shares and the social page report nothing. The constructor settles
 * supported_ once, and every operation checks it before touching the backend.
 */
#include "services/SocialShare.h"

#include "engine/Log.h"

namespace pondrix {

SocialShare::SocialShare(std::unique_ptr<ShareBackend> backend, ServiceSettings settings,
                         std::function<std::string()> playerId)
    : backend_(std::move(backend)), settings_(std::move(settings)), playerId_(std::move(playerId)) {
    // A null backend counts as unsupported; returning here leaves supported_ false, which keeps
    // the other methods off the null pointer.
    if (!backend_ || !backend_->isSupported()) return;
    supported_ = true;
    backend_->onShareDialogEnded().connect([this] {
        px::logLine("share: the picture's share dialog ended");
        report("Ask a friend", "completed");
        shareDialogEnded_.emit();
    });
    backend_->onInviteOutcome().connect([this](InviteOutcome outcome) {
        const char* action = outcome == InviteOutcome::Cancelled ? "canceled"
                             : outcome == InviteOutcome::Failed  ? "failed"
                                                                 : "success";
        px::logLine(std::string("share: invitation ") + action);
        report("Invite friends", action);
    });
    // Started last, once both listeners are connected.
    if (backend_->supportsFacebook()) backend_->startFacebook(settings_.facebookAppId);
}

void SocialShare::report(const std::string& category, const std::string& action) {
    // Without a playerId function the label is an empty string, not an absent one.
    event_.emit(ServiceEvent{category, action, playerId_ ? playerId_() : std::string()});
}

void SocialShare::genericShare(const std::string& message) {
    if (supported_ && backend_->supportsGenericShare()) backend_->share(kSubject, message);
}

void SocialShare::shareGenericMessageWithImage(const px::Picture& picture) {
    if (!supported_) return;
    // Reported before the call, so "started" precedes "completed" even if the backend answers at
    // once.
    report("Ask a friend", "started");
    backend_->shareImage(kSubject, kHelpMessage + settings_.shareLink, picture, kPictureSize,
                         kPictureSize);
}

void SocialShare::openFacebookPage() {
    if (supported_) backend_->openPage(settings_.facebookPage);
}

void SocialShare::inviteFriends() {
    if (!supported_) return;
    report("Invite friends", "started");
    backend_->invite(settings_.appInviteLink, settings_.invitePicture);
}

}  // namespace pondrix
