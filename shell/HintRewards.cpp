/*
 * Grants hints and opens the places outside the game that can earn them. An outward action leaves
 * its type in the context's typeDeactivate; checkReturn later takes that type and grants the
 * matching reward, guarded by a flag in the progress document. Grants change the stock first, then
 * show the toast, signal the screens, post a server record, save and report to analytics.
 */
#include "shell/HintRewards.h"

#include "engine/HttpClient.h"
#include "engine/UrlOpener.h"
#include "services/SocialShare.h"
#include "shell/DailyReward.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Notification.h"
#include "shell/RemoteSettings.h"
#include "shell/ServerRecord.h"

namespace pondrix {

HintRewards::HintRewards(GameContext& game) : game_(game) {}

// Must run before the caller opens anything, so that checkReturn finds the type however soon the
// game is active again.
void HintRewards::leaveFor(const char* category, const char* action, const char* type) {
    game_.analytics().event(category, action);
    game_.typeDeactivate() = type;
}

void HintRewards::genericShare() {
    leaveFor("UI", "Share", "share");
    game_.socialShare().genericShare(shareMessage());
}

void HintRewards::openFacebookPage() {
    game_.typeDeactivate() = "facebook_page";
    game_.analytics().event("UI", "Facebook Page");
    game_.socialShare().openFacebookPage();
}

void HintRewards::rateReward() {
    leaveFor("UI", "Rate Reward", "rate");
    openStorePage();
}

void HintRewards::rateApp() {
    game_.analytics().event("UI", "Rate");
    // Setting the flag here uses up the rating reward: a later rateReward still opens the store
    // page, but giveOnceReward then finds Rated set and grants nothing.
    game_.progress().setFlag(ProgressDocument::Flag::Rated, true);
    game_.saveXML();
    openStorePage();
}

void HintRewards::rateAppExitScreen() {
    game_.analytics().event("UI", "Rate Exit");
    game_.progress().setFlag(ProgressDocument::Flag::Rated, true);
    game_.saveXML();
    openStorePage();
}

void HintRewards::sendEmail() {
    game_.analytics().event("UI", "Email");
    game_.urls().open(supportMailUrl());
}

void HintRewards::openStorePage() {
    game_.urls().open(game_.options().services.storePage);
}

void HintRewards::checkReturn() {
    const std::string type = game_.typeDeactivate();
    // Cleared before any grant, so becoming active a second time without a new outward action
    // grants nothing. An empty or unknown type matches no branch below.
    game_.typeDeactivate().clear();
    if (type == "share")
        giveOnceReward(ProgressDocument::Flag::Shared, "HINT_SH_3", "Share");
    else if (type == "facebook_page")
        giveOnceReward(ProgressDocument::Flag::FacebookClicked, "HINT_FB_3", "Facebook");
    else if (type == "rate")
        giveOnceReward(ProgressDocument::Flag::Rated, "HINT_RR_3", "Rate");
}

void HintRewards::giveOnceReward(ProgressDocument::Flag flag, const char* record,
                                 const char* analytics) {
    ProgressDocument& progress = game_.progress();
    // The flag makes the reward once only: a player with 5 hints who shares returns to 8, and
    // after sharing again stays at 8.
    if (progress.flag(flag)) return;
    progress.setFlag(flag, true);
    progress.addHints(kOnceReward);
    game_.notification().animateIn("You received 3 hints.", 1);
    // Emitted after addHints, because listeners build the title from the stock through hintsTitle.
    titleChanged_.emit();
    game_.recordOnServer(RecordFields{.action = record});
    hintsChanged_.emit();
    game_.saveXML();
    game_.analytics().event("Hints received", analytics);
}

void HintRewards::rewardedVideoComplete() {
    // Notes the local day of the reward. Unlike giveOnceReward, no flag is tested, so each call
    // adds a hint and the caller must call once per video watched.
    game_.progress().setVideoRewardDay(DailyReward::dateKey(game_.loop().wallClockMs()));
    game_.progress().addHints(1);
    game_.notification().animateIn("You received 1 hint.", 1);
    titleChanged_.emit();
    game_.recordOnServer(RecordFields{.action = "HINT_RW_1"});
    hintsChanged_.emit();
    videoRewarded_.emit();
    game_.saveXML();
    game_.analytics().event("Hints received", "Video Watched");
}

void HintRewards::rewardFromNotification() {
    // The local clock stands for the server's date, so only the local day counts.
    game_.giveDailyReward(game_.loop().wallClockMs());
}

bool HintRewards::isRewardedAvailable() const {
    // A source set through setRewardedVideo answers alone; the remote settings are asked only when
    // there is none.
    if (videoAvailable_) return videoAvailable_();
    return game_.remoteSettings().isRewardedAvailable();
}

void HintRewards::showRewardedVideo() {
    if (!showVideo_) {
        game_.remoteSettings().showRewardedVideo();
        return;
    }
    // A replacement source is shown only after this check; the remote settings' own call above is
    // made without one.
    if (isRewardedAvailable()) showVideo_();
}

void HintRewards::setRewardedVideo(std::function<bool()> available, std::function<void()> show) {
    videoAvailable_ = std::move(available);
    showVideo_ = std::move(show);
}

bool HintRewards::rewardOnRate() const {
    // Only the exact text "true" turns the offer on; "True" or "1" leaves it off.
    return game_.remoteSettings().rewardOnRate() == "true";
}

std::string HintRewards::shareMessage() const {
    return "'Pondrix'\n\nHow many words can you find? Join me in this awesome word game!\n\n" +
           game_.options().services.shareLink;
}

std::string HintRewards::supportMailUrl() const {
    std::string id = game_.progress().identifier();
    // Works on a copy, so the stored identifier keeps its '#': "ab#7" reads "ab_7" in the mail.
    for (char& c : id)
        if (c == '#') c = '_';
    const std::string body = "Tell us what you need help with.\n\n\nID: " + id + "\n\n\n";
    std::string address = game_.options().services.supportAddress;
    // Searching backwards from position 0 can match only at the very start, so an address that
    // already has the scheme doesn't get it twice.
    if (address.rfind("mailto:", 0) != 0) address = "mailto:" + address;
    // Both texts are escaped because spaces and line breaks can't stand raw in a URL.
    return address + "?subject=" + px::HttpClient::escape("Pondrix (Android Support)") +
           "&body=" + px::HttpClient::escape(body);
}

// Adds no hint itself; the stock must already be raised when this is called, or listeners show the
// old number.
void HintRewards::dailyHintGiven() {
    titleChanged_.emit();
    hintsChanged_.emit();
}

std::string HintRewards::hintsTitle() const {
    return "You have " + std::to_string(game_.progress().hints()) + " hints";
}

}  // namespace pondrix
