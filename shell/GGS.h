#pragma once
// The game-services wrapper: signs the player in to the phone platform's game services,
// submits the IQ score to its leaderboard, unlocks achievements by the number of quests
// solved, shows the leaderboard and supplies the player's name. Where the service is missing
// every operation does nothing and there is no player name.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Signal.h"
#include "shell/GameServicesBackend.h"

namespace pondrix {

class GameContext;

/// The game's `ggs`. The game context owns it and outlives it; it owns its backend.
class GGS {
public:
    /// What happens after the next successful sign-in.
    enum class Continuation { None, Leaderboard, Competition };

    /// The quests solved that unlock achievements 1 to 6.
    static constexpr std::array<int, 6> kAchievementThresholds = {1, 10, 50, 100, 160, 230};

    /// Listens to the backend; nothing is asked of it until start.
    GGS(GameContext& game, std::unique_ptr<GameServicesBackend> backend, GameServicesIds ids);

    /// When the player was signed in on an earlier run (the progress document's
    /// `ggs_signed_in`), signs in again. Called once the progress is ready.
    void start();

    /// Whether the game services exist on this device.
    bool isSupported() const { return supported_; }
    /// Asks the service to sign the player in.
    void signIn();
    /// Signs in, then tells the competition lobby (through onCompetitionSignIn) on success.
    void signInCompetition();
    /// A sign-in started by signInCompetition has succeeded.
    px::Signal<>& onCompetitionSignIn() { return competitionSignIn_; }
    /// Submits the IQ score times 100, truncated, to the IQ leaderboard while signed in.
    void submitIQ(double iq);
    /// Unlocks every achievement whose threshold count (the quests solved) has reached.
    void unlockAchievement(int count);
    /// Shows the IQ leaderboard, signing in first when needed.
    void showLeaderboards();
    /// Completes a sign-in that waits for the player's name; returns why the name was
    /// refused, or empty.
    std::string completeSignIn(const std::string& name);
    /// Gives up the name a sign-in waits for: that sign-in fails.
    void cancelSignIn();
    /// Whether a sign-in waits for the player to type a name.
    bool waitingForName() const { return supported_ && backend_->waitingForName(); }
    /// The name offered by the last sign-in that asked for one.
    const std::string& offeredName() const { return offeredName_; }
    /// A sign-in waits for the player's name (offeredName holds the name to offer).
    px::Signal<>& onNameWanted() { return nameWanted_; }

    /// The signed-in player's display name; none until a sign-in has succeeded.
    const std::optional<std::string>& playerName() const { return playerName_; }
    /// The signed-in player's id; none until a sign-in has succeeded.
    const std::optional<std::string>& playerId() const { return playerId_; }
    /// Whether a sign-in has succeeded during this run.
    bool signedIn() const { return signedIn_; }
    /// What the next successful sign-in will do.
    Continuation continuation() const { return continuation_; }

    /// The leaderboard score of an IQ: IQ times 100 in 64-bit floating point, truncated
    /// toward zero (0.57 gives 56).
    static std::int64_t iqScore(double iq);

private:
    /// Submissions, unlocks and an immediate leaderboard need a live sign-in that the player
    /// has not undone.
    bool canReport() const;
    void signInSucceeded(const std::string& id, const std::string& name);
    void signedOut();

    GameContext& game_;
    std::unique_ptr<GameServicesBackend> backend_;
    GameServicesIds ids_;
    bool supported_ = false;
    bool signedIn_ = false;
    std::optional<std::string> playerId_, playerName_;
    Continuation continuation_ = Continuation::None;
    std::string offeredName_;
    px::Signal<> competitionSignIn_;
    px::Signal<> nameWanted_;
};

}  // namespace pondrix
