#pragma once
// What the game-services wrapper asks of the phone platform's game services: whether they
// exist on this device, sign-in with its outcome, a leaderboard and achievements. Each
// platform gives its own backend.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Signal.h"

namespace pondrix {

/// The ids given by the game-services console: settings of the build, never written in code.
struct GameServicesIds {
    std::string leaderboard;                  ///< the IQ leaderboard
    std::array<std::string, 6> achievements;  ///< achievements 1 to 6, in threshold order
};

/// One game-services SDK. The game-services wrapper owns its backend. Outcomes of a
/// sign-in arrive later, through the signals, on the loop thread.
class GameServicesBackend {
public:
    virtual ~GameServicesBackend() = default;

    /// Whether the game services exist on this device; when false no other call is made.
    virtual bool isSupported() const = 0;
    /// Asks the player to sign in.
    virtual void signIn() = 0;
    /// Submits a score to a leaderboard.
    virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;
    /// Unlocks an achievement (repeats are ignored by the service).
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    /// Shows a leaderboard over the game.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    /// Gives the name the player typed to a sign-in that waits for one; returns why it was
    /// refused, or empty. Only backends that ask for a name wait.
    virtual std::string completeSignIn(const std::string&) {
        return "No sign-in is waiting for a name.";
    }
    /// The player gave up typing a name: the waiting sign-in fails.
    virtual void cancelSignIn() {}
    /// Whether a sign-in waits for the player's name.
    virtual bool waitingForName() const { return false; }

    /// A sign-in succeeded, with the player's id and display name.
    px::Signal<const std::string&, const std::string&>& onSignedIn() { return signedIn_; }
    /// A sign-in failed, with a reason for the log.
    px::Signal<const std::string&>& onSignInFailed() { return signInFailed_; }
    /// The player signed out.
    px::Signal<>& onSignedOut() { return signedOut_; }
    /// A sign-in waits for the player's display name; the argument is the name to offer.
    px::Signal<const std::string&>& onNameWanted() { return nameWanted_; }

protected:
    px::Signal<const std::string&, const std::string&> signedIn_;
    px::Signal<const std::string&> signInFailed_;
    px::Signal<> signedOut_;
    px::Signal<const std::string&> nameWanted_;
};

}  // namespace pondrix
