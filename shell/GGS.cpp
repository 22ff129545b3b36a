/*
 * Stands between the game and its game-services backend, passing calls on only when the backend is
 * supported and, for reports, when the player is signed in. A successful sign-in arrives in
 * signInSucceeded, which stores the player, saves the signed-in flag and then carries out the
 * pending continuation. The saved flag outlives the run, so start can sign in again next time.
 */
#include "shell/GGS.h"

#include <utility>

#include "engine/Log.h"
#include "shell/GameContext.h"

namespace pondrix {

GGS::GGS(GameContext& game, std::unique_ptr<GameServicesBackend> backend, GameServicesIds ids)
    : game_(game), backend_(std::move(backend)), ids_(std::move(ids)) {
    supported_ = backend_ && backend_->isSupported();
    if (!supported_) return;
    // The backend is ours, so its signals never outlive these listeners.
    backend_->onSignedIn().connect(
        [this](const std::string& id, const std::string& name) { signInSucceeded(id, name); });
    backend_->onSignInFailed().connect(
        [](const std::string& reason) { px::logLine("game services: sign-in failed: " + reason); });
    backend_->onSignedOut().connect([this] { signedOut(); });
    backend_->onNameWanted().connect([this](const std::string& offer) {
        offeredName_ = offer;
        nameWanted_.emit();
    });
}

void GGS::start() {
    if (supported_ && game_.progress().flag(ProgressDocument::Flag::GameServicesSignedIn)) signIn();
}

void GGS::signIn() {
    if (supported_) backend_->signIn();
}

void GGS::signInCompetition() {
    if (!supported_) return;
    // Set before signing in, because signInSucceeded reads it when the backend answers.
    continuation_ = Continuation::Competition;
    signIn();
}

std::int64_t GGS::iqScore(double iq) {
    // volatile keeps the product in a 64-bit double, so 0.57 gives 56.99999... and then 56
    // even where the compiler could otherwise keep more precision.
    volatile double product = iq * 100.0;
    return static_cast<std::int64_t>(product);
}

bool GGS::canReport() const {
    // signedIn_ covers this run only and stays set after a sign-out, while the saved flag may be
    // true from an earlier run. Neither is enough alone.
    return supported_ && signedIn_ &&
           game_.progress().flag(ProgressDocument::Flag::GameServicesSignedIn);
}

void GGS::submitIQ(double iq) {
    if (canReport()) backend_->submitScore(ids_.leaderboard, iqScore(iq));
}

void GGS::unlockAchievement(int count) {
    if (!canReport()) return;
    // Each call unlocks again every threshold reached so far: a count of 50 sends the first three
    // ids.
    for (std::size_t i = 0; i < kAchievementThresholds.size(); ++i)
        if (count >= kAchievementThresholds[i]) backend_->unlockAchievement(ids_.achievements[i]);
}

void GGS::showLeaderboards() {
    if (!supported_) return;
    if (canReport()) {
        continuation_ = Continuation::None;
        backend_->showLeaderboard(ids_.leaderboard);
        return;
    }
    continuation_ = Continuation::Leaderboard;
    signIn();
}

std::string GGS::completeSignIn(const std::string& name) {
    if (!supported_) return "The game services are missing.";
    return backend_->completeSignIn(name);
}

void GGS::cancelSignIn() {
    if (supported_) backend_->cancelSignIn();
}

void GGS::signInSucceeded(const std::string& id, const std::string& name) {
    playerId_ = id;
    playerName_ = name;
    signedIn_ = true;
    game_.progress().setFlag(ProgressDocument::Flag::GameServicesSignedIn, true);
    game_.saveXML();
    // Taken and cleared first, so it runs once and a listener that starts another sign-in can set
    // its own.
    const Continuation next = std::exchange(continuation_, Continuation::None);
    if (next == Continuation::Leaderboard) {
        backend_->showLeaderboard(ids_.leaderboard);
    } else if (next == Continuation::Competition) {
        competitionSignIn_.emit();
    }
}

void GGS::signedOut() {
    // Clearing the flag stops canReport now and the automatic sign-in of the next run; the
    // player's id and name stay.
    game_.progress().setFlag(ProgressDocument::Flag::GameServicesSignedIn, false);
    game_.saveXML();
}

}  // namespace pondrix
