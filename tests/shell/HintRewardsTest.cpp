/*
 * Runs a started game against a test record server and checks when HintRewards pays hints and what
 * it leaves behind. An outward action notes its reason in typeDeactivate(); the payment comes when
 * the stage is activated again, guarded by a flag in the progress document so that it happens
 * once. The video, the daily notification and the remote settings are driven by direct calls.
 * Results are read from the progress document, the toast, the server's records and the analytics
 * log, mostly after settle() has let the requests finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/UrlOpener.h"
#include "shell/GameContext.h"
#include "shell/HintRewards.h"
#include "shell/Notification.h"
#include "shell/RemoteSettings.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecordServer.h"
#include "tests/support/ScopedTimeZone.h"

namespace pondrix {
namespace {

using Flag = ProgressDocument::Flag;
using testing::analyticsLines;
using testing::countEvents;
using testing::GameHarness;
using testing::HarnessOptions;
using testing::RecordServer;
using testing::ScopedTimeZone;

// A started game whose server answers records without a date, so no daily hint muddles the
// stock; outward addresses are collected instead of opened.
class Rewards : public ::testing::Test {
protected:
    Rewards() {
        HarnessOptions o;
        o.server = server.url();
        o.services = ServiceSettings::load(PONDRIX_SOURCE_DIR "/assets/services.conf");
        game = std::make_unique<GameHarness>(o);
        game->startUp();
        context().urls().onOpened().connect(
            [this](const std::string& url) { opened.push_back(url); });
    }
    GameContext& context() { return game->context(); }
    HintRewards& rewards() { return context().rewards(); }
    ProgressDocument& progress() { return context().progress(); }
    int events(const char* category, const char* action) {
        return countEvents(analyticsLines(game->dataDir()), category, action,
                           progress().playerId().c_str());
    }
    std::string toast() {
        auto* f = dynamic_cast<px::TextField*>(context().notification().findPath("txt/txt"));
        // A missing node makes the cast give null and the text empty, so a comparison fails
        // instead of crashing.
        return f ? f->text() : "";
    }
    // The player leaves the game and comes back.
    void leaveAndReturn() {
        game->runtime().stage().deactivate();
        game->runtime().stage().activate();
    }
    void settle() {
        // Records travel by HTTP, so server counts are worth reading only once nothing is pending.
        // A failed ASSERT leaves settle() alone; the calling test goes on.
        ASSERT_TRUE(game->advanceUntil([&] { return context().http().pendingCount() == 0; }));
        game->advance(1500);
    }

    // The zone and the server stand before game: the constructor needs the zone set and the
    // address known, and reverse destruction keeps both until the game is gone.
    ScopedTimeZone zone{"UTC0"};
    RecordServer server;
    std::unique_ptr<GameHarness> game;
    std::vector<std::string> opened;
};

TEST_F(Rewards, EachOutwardActionPaysThreeHintsOnceOnReturn) {
    struct Case {
        const char* what;
        void (HintRewards::*call)();
        Flag flag;
        const char* leftFor;
        const char* uiAction;
        const char* record;
        const char* received;
    };
    const Case cases[] = {
        {"share", &HintRewards::genericShare, Flag::Shared, "share", "Share", "HINT_SH_3", "Share"},
        {"Facebook page", &HintRewards::openFacebookPage, Flag::FacebookClicked, "facebook_page",
         "Facebook Page", "HINT_FB_3", "Facebook"},
        {"rate", &HintRewards::rateReward, Flag::Rated, "rate", "Rate Reward", "HINT_RR_3", "Rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one game, so the stock grows from row to row (10 to 13, 16 and 19) and
        // each row measures from its own start.
        const std::int64_t before = progress().hints();
        (rewards().*c.call)();
        EXPECT_EQ(context().typeDeactivate(), c.leftFor);
        EXPECT_EQ(progress().hints(), before) << "nothing before the player comes back";
        // Whatever the player did outside (a cancelled share included), coming back pays.
        leaveAndReturn();
        EXPECT_TRUE(context().typeDeactivate().empty());
        EXPECT_TRUE(progress().flag(c.flag));
        EXPECT_EQ(progress().hints(), before + 3);
        settle();
        EXPECT_EQ(toast(), "You received 3 hints.");
        EXPECT_EQ(server.countAction(c.record), 1u);
        EXPECT_EQ(events("Hints received", c.received), 1);

        // A second time: the outward action and its event, no hints, no toast.
        context().notification().dismiss();
        game->advance(1500);
        (rewards().*c.call)();
        leaveAndReturn();
        settle();
        EXPECT_EQ(progress().hints(), before + 3);
        EXPECT_FALSE(context().notification().isOpen());
        // The click is logged on both rounds, while the record and the received event stay at one
        // because the flag is already set.
        EXPECT_EQ(events("UI", c.uiAction), 2);
        EXPECT_EQ(server.countAction(c.record), 1u);
        EXPECT_EQ(events("Hints received", c.received), 1);
    }
    // The rating reward opened the store page twice, the shipped placeholder's.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), context().options().services.storePage), 2);
}

// The return check runs in its order: flag and hints first, then the toast, the hints
// screen's title, the record, the hint button, the save and the event.
TEST_F(Rewards, TheReturnCheckRunsInItsOrder) {
    std::vector<std::string> steps;
    // Captures the state as it is when the title changes: 10 + 3 hints, flag set and toast open
    // must already hold at that moment.
    rewards().onTitleChanged().connect([&] {
        steps.push_back("title " + std::to_string(progress().hints()) +
                        (progress().flag(Flag::Shared) ? " flagged" : "") +
                        (context().notification().isOpen() ? " toast" : ""));
    });
    rewards().onHintsChanged().connect([&] { steps.push_back("button"); });
    // Startup requests may still be pending, so the record is recognised by the count rising above
    // this figure, taken before the share.
    const std::size_t pending = context().http().pendingCount();
    rewards().onHintsChanged().connect([&] {
        steps.push_back(context().http().pendingCount() > pending ? "after record" : "no record");
    });
    rewards().genericShare();
    leaveAndReturn();
    EXPECT_EQ(steps,
              (std::vector<std::string>{"title 13 flagged toast", "button", "after record"}));
    EXPECT_EQ(rewards().hintsTitle(), "You have 13 hints");
}

TEST_F(Rewards, LeavingTheGameWithoutAnOutwardActionPaysNothing) {
    // No reason was noted, so the return finds nothing to pay and the starting stock of 10 stays.
    leaveAndReturn();
    EXPECT_EQ(progress().hints(), 10);
    EXPECT_FALSE(progress().flag(Flag::Shared));
}

TEST_F(Rewards, RatingFromTheScreensMarksTheGameRatedSoTheRatingRewardNeverComes) {
    for (auto rate : {&HintRewards::rateApp, &HintRewards::rateAppExitScreen}) {
        // The first pass leaves the flag set; clearing it lets the second function prove that it
        // sets the flag itself.
        progress().setFlag(Flag::Rated, false);
        (rewards().*rate)();
        EXPECT_TRUE(progress().flag(Flag::Rated));
        rewards().rateReward();
        leaveAndReturn();
        EXPECT_EQ(progress().hints(), 10);
    }
    settle();
    EXPECT_EQ(events("UI", "Rate"), 1);
    EXPECT_EQ(events("UI", "Rate Exit"), 1);
    EXPECT_EQ(server.countAction("HINT_RR_3"), 0u);
    // Two passes with two openings each: the rating function's own and that of rateReward(), which
    // still opens its page without paying.
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(Rewards, TheSupportMailCarriesTheIdWithUnderscores) {
    // '#' separates the parts of the id, and the mail shows '_' in its place; the rest of the text
    // is percent-encoded, with %0A for a line break.
    progress().setIdentifier("maker#M1#7ab3c9d0e1f2");
    rewards().sendEmail();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    EXPECT_EQ(url, context().options().services.supportAddress +
                       "?subject=Pondrix%20%28Android%20Support%29"
                       "&body=Tell%20us%20what%20you%20need%20help%20with.%0A%0A%0A"
                       "ID%3A%20maker_M1_7ab3c9d0e1f2%0A%0A%0A");
    EXPECT_TRUE(px::UrlOpener::acceptable(url));
    settle();
    EXPECT_EQ(events("UI", "Email"), 1);
}

TEST_F(Rewards, TheShareMessageEndsWithTheShareLink) {
    EXPECT_EQ(rewards().shareMessage(),
              "'Pondrix'\n\nHow many words can you find? Join me in this awesome word game!\n\n" +
                  context().options().services.shareLink);
}

TEST_F(Rewards, AWatchedVideoPaysOneHintAndDatesTheDay) {
    int dimmed = 0, buttons = 0;
    rewards().onVideoRewarded().connect([&] { ++dimmed; });
    rewards().onHintsChanged().connect([&] { ++buttons; });
    rewards().rewardedVideoComplete();
    // The month is written without a leading zero, and videoRewardedOn() is asked with that same
    // form.
    EXPECT_EQ(progress().field("video_reward"), "2026-5-15");
    EXPECT_TRUE(progress().videoRewardedOn("2026-5-15"));
    EXPECT_EQ(progress().hints(), 11);
    EXPECT_EQ(dimmed, 1);
    EXPECT_EQ(buttons, 1);
    settle();
    EXPECT_EQ(toast(), "You received 1 hint.");
    EXPECT_EQ(server.countAction("HINT_RW_1"), 1u);
    EXPECT_EQ(events("Hints received", "Video Watched"), 1);
}

TEST_F(Rewards, TheNotificationGivesTheDailyHintOnTheLocalDate) {
    int titles = 0;
    rewards().onTitleChanged().connect([&] { ++titles; });
    rewards().rewardFromNotification();
    // Same local date as the first call, so it adds nothing: 10 + 1 stays 11 and the title changes
    // once.
    rewards().rewardFromNotification();
    EXPECT_EQ(progress().hints(), 11);
    EXPECT_EQ(titles, 1);
    settle();
    EXPECT_EQ(toast(), "Daily hint received!");
}

TEST_F(Rewards, TheRatingRewardIsOfferedOnlyWhenTheSettingsSayTrue) {
    EXPECT_FALSE(rewards().rewardOnRate()) << "before the settings load";
    // One settings object takes all three replies, so "false" must also switch off what "true"
    // switched on. The first element fixes the pair type for the braced ones after it.
    for (auto [text, on] : {std::pair{"true", true}, {"false", false}, {"TRUE ", false}}) {
        context().remoteSettings().replyArrived(std::string("<settings><rewardOnRate>") + text +
                                                "</rewardOnRate></settings>");
        EXPECT_EQ(rewards().rewardOnRate(), on) << text;
    }
}

}  // namespace
}  // namespace pondrix
