#pragma once
// The ways of earning hints besides solving (sharing, the Facebook page, rating, a rewarded
// video, the notification's daily hint) and the outward actions that give none (rating from
// the rate, settings and exit screens, writing to support). The three once-only rewards are
// given when the game becomes active again after the player left for them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Signal.h"
#include "shell/ProgressDocument.h"

namespace pondrix {

class GameContext;

/// Grants the reward hints and opens the outward actions. The game context owns it and
/// outlives it; screens listen to its signals for the whole run.
class HintRewards {
public:
    /// Hints given for sharing, the Facebook page and rating, once each.
    static constexpr std::int64_t kOnceReward = 3;

    /// Keeps the context, whose progress document holds the rewards given.
    explicit HintRewards(GameContext& game);

    /// Shares the share message; three hints on return, once.
    void genericShare();
    /// Opens the game's Facebook page; three hints on return, once.
    void openFacebookPage();
    /// Opens the store page; three hints on return, once (none once rated).
    void rateReward();
    /// Opens the store page from the rate or settings screen; marks the game rated.
    void rateApp();
    /// Opens the store page from the exit screen; marks the game rated.
    void rateAppExitScreen();
    /// Opens a mail to support carrying the player's id.
    void sendEmail();
    /// Grants the hint of a rewarded video watched to its end.
    void rewardedVideoComplete();
    /// The daily-hint check on the local clock, when the game is opened from its notification.
    void rewardFromNotification();
    /// The daily hint was given: the hints screen's title and the hint button follow.
    void dailyHintGiven();
    /// The game became active again: grants the reward of the outward action left for.
    void checkReturn();

    /// Whether a rewarded video is ready to show.
    bool isRewardedAvailable() const;
    /// Shows the ready rewarded video; nothing when none is ready.
    void showRewardedVideo();
    /// Puts another source of rewarded videos in place of the remote settings' chosen network
    /// (a platform's own, or a test's).
    void setRewardedVideo(std::function<bool()> available, std::function<void()> show);
    /// Whether the remote settings let the hints screen offer the rating reward.
    bool rewardOnRate() const;

    /// The text shared by genericShare.
    std::string shareMessage() const;
    /// The mailto address sendEmail opens.
    std::string supportMailUrl() const;
    /// The hints screen's title for the current stock.
    std::string hintsTitle() const;

    /// After a grant, with the new stock: the hints screen's title is set from it.
    px::Signal<>& onTitleChanged() { return titleChanged_; }
    /// After a grant: the puzzle's hint button is brought up to date.
    px::Signal<>& onHintsChanged() { return hintsChanged_; }
    /// After a rewarded video: the hints screen dims its video row.
    px::Signal<>& onVideoRewarded() { return videoRewarded_; }

private:
    void leaveFor(const char* category, const char* action, const char* type);
    void giveOnceReward(ProgressDocument::Flag flag, const char* record, const char* analytics);
    void openStorePage();

    GameContext& game_;
    std::function<bool()> videoAvailable_;
    std::function<void()> showVideo_;
    px::Signal<> titleChanged_, hintsChanged_, videoRewarded_;
};

}  // namespace pondrix
