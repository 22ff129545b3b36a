#pragma once
// The competition lobby: for a player the game services know by name, the server clock, the
// ranking of one of the four competition periods with the prize of every rank and the
// player's own row, the daily target and the play button with today's count of games; for
// anybody else an invitation to sign in. From it the player starts timed games, claims prizes
// and goes back to the main menu.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/CompetitionSession.h"
#include "engine/Signal.h"
#include "engine/TaskScope.h"
#include "shell/Screen.h"

namespace pondrix {

class Competition;
class PuzzleFrame;

/// The lobby. Owned by the screen stack for the whole run; the game context and the
/// competition outlive it.
class CompetitionScreen : public Screen, private CompetitionListener {
public:
    /// Rank rows shown; the row after them is the player's own.
    static constexpr std::size_t kRankRows = 10;
    /// The colour of the player's own entry.
    static constexpr const char* kHighlight = "#B4B831";

    /// Builds the lobby's parts.
    CompetitionScreen(GameContext& game, Competition& competition);
    ~CompetitionScreen() override;

    /// Shows the lobby: the signed-in view (with the first initialisation, the date request
    /// and the entrance) or the sign-in view, which starts a sign-in at once.
    void open() override;
    /// Stops the server clock and listening; takes the lobby off the display.
    void close() override;
    /// The back key presses the back button.
    void backKey() override;
    /// A sign-in started from the lobby succeeded: the lobby opens (again) in its signed-in view.
    void signedInWithGoogle();

    /// The competition the lobby shows.
    Competition& competition() { return competition_; }
    /// The player's name as the lobby sees it: the game services' name, "VBK" in a test build
    /// without one; nothing while the player is not signed in.
    std::optional<std::string> playerName() const;
    /// Hours, minutes and seconds as HH:MM:SS (`formatHours`).
    static std::string formatHours(const ServerTime& time) { return time.clockText(); }
    /// The prize text of a number of hints: "1 hint", "3 hints".
    static std::string prizeText(std::int64_t hints);

    // Drawn parts, by their names.
    px::DisplayObject& backBtn() { return *backBtn_; }
    px::DisplayObject& btn_play() { return *play_; }
    px::DisplayObject& btn_signin() { return *signIn_; }
    px::DisplayObject& txt_server_time() { return *serverTime_; }
    px::DisplayObject& txt2() { return *txt2_; }
    px::DisplayObject& mc_rankings() { return *rankings_; }
    px::DisplayObject& periodButton(Period period) {
        return *periodButtons_[static_cast<std::size_t>(period)];
    }
    /// Rank row i (0 to 9), or the own row (10).
    px::DisplayObject& row(std::size_t i) { return *rows_.at(i); }
    /// The message row.
    px::DisplayObject& messageRow() { return *message_; }

    /// The class name shown in display-list dumps.
    const char* className() const override { return "CompetitionScreen"; }

protected:
    void setUpScreen() override;

private:
    // What the session reports.
    void showListMessage(const std::string& text, bool withEntrance) override;
    void showRankings(const std::vector<RankingEntry>& entries,
                      const std::string& replyAction) override;
    void periodChosen(Period period) override;
    void gamesCountChanged() override;
    void restartClock() override;
    void competitionEvent(const std::string&) override {}
    void save() override {}

    void build();
    px::DisplayObject& makeRow(px::DisplayObject& list, const std::string& name, double y);
    void layout();
    void showForPlayer();
    void showView(bool signedIn);
    void animateItems();
    void listEntrance();
    void onClockTick();
    void onPeriod(Period period);
    void onPlay();
    void onClaim(std::size_t row);
    void setRowTexts(px::DisplayObject& row, const std::string& name, const std::string& score,
                     const std::string& prize, bool highlight);
    bool dailyTargetReached() const;

    Competition& competition_;
    px::ListenerId signInListener_ = 0;
    std::unique_ptr<PuzzleFrame> frame_;  ///< the backdrop and the bars
    px::DisplayObject* backBtn_ = nullptr;
    px::DisplayObject* serverTime_ = nullptr;
    std::array<px::DisplayObject*, 4> periodButtons_{};
    px::DisplayObject* rankings_ = nullptr;
    px::DisplayObject* titleRow_ = nullptr;
    std::vector<px::DisplayObject*> rows_;  // ten rank rows and the own row
    std::array<std::optional<Period>, kRankRows + 1> claimPeriods_{};
    px::DisplayObject* message_ = nullptr;
    px::DisplayObject* invitation_ = nullptr;
    px::DisplayObject* signIn_ = nullptr;
    px::DisplayObject* txt1_ = nullptr;
    px::DisplayObject* txt2_ = nullptr;
    px::DisplayObject* play_ = nullptr;
    px::TaskScope clockTasks_;  ///< the server clock's next firing (`dateTimer`)
};

}  // namespace pondrix
