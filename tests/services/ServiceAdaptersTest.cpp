// The sharing, notification and rewarded-video adapters over recording backends.

#include <gtest/gtest.h>

#include <memory>

#include "engine/EventLoop.h"
#include "engine/Tweener.h"
#include "services/AdBuddizAds.h"
#include "services/AdmobAds.h"
#include "services/AppodealSDK.h"
#include "services/LocalNotifications.h"
#include "services/SocialShare.h"
#include "tests/support/ServiceTestBackends.h"

namespace pondrix {
namespace {

using testing::TestNotificationBackend;
using testing::TestRewardedVideoBackend;
using testing::TestShareBackend;

// Every adapter in these tests is built from these values, and the expectations repeat them as
// literals, such as "facebook 123" or "start buddiz-key". A change here has to be made there too.
ServiceSettings exampleSettings() {
    ServiceSettings s;
    s.shareLink = "https://pondrix.example.org/play";
    s.facebookAppId = "123";
    s.facebookPage = "https://social.example.org/pondrix";
    s.appInviteLink = "https://pondrix.example.org/invite";
    s.invitePicture = "https://pondrix.example.org/invite.png";
    s.admobStartupUnit = "startup-unit";
    s.admobRewardedUnit = "rewarded-unit";
    s.adbuddizKey = "buddiz-key";
    s.appodealKey = "appodeal-key";
    return s;
}

// Simulated time for whatever waits on a tween. The tweener is built from the loop, so loop has to
// stay declared first: members are built in that order and destroyed in reverse.
struct Clock {
    px::EventLoop loop;
    px::Tweener tweens{loop};
    // The loop counts in milliseconds, so 0.5 seconds advances it by 500. No real time passes.
    void advanceSeconds(double s) { loop.advance(s * 1000); }
};

// ---- sharing ----------------------------------------------------------------------------

struct ShareFixture : ::testing::Test {
    std::vector<ServiceEvent> events;
    // Points into the backend that the latest SocialShare owns, so it may be used only while that
    // share is alive.
    TestShareBackend* backend = nullptr;
    std::unique_ptr<SocialShare> make(bool supported) {
        // The address is taken before the move below, because b is null once its ownership has
        // gone to the adapter.
        auto b = std::make_unique<TestShareBackend>(supported);
        backend = b.get();
        auto share = std::make_unique<SocialShare>(std::move(b), exampleSettings(),
                                                   [] { return std::string("player1"); });
        // The handler appends to the fixture's list, so events outlive the share that reported
        // them and add up over several shares in one test.
        share->onEvent().connect([this](const ServiceEvent& e) { events.push_back(e); });
        return share;
    }
};

// All four requests are made on an unsupported backend. Both the call list and the event list must
// stay empty, so no "started" is reported for something that cannot start.
TEST_F(ShareFixture, WithoutTheServiceNothingIsCalledOrReported) {
    auto share = make(false);
    share->genericShare("hello");
    share->shareGenericMessageWithImage({});
    share->openFacebookPage();
    share->inviteFriends();
    EXPECT_FALSE(share->isSupported());
    EXPECT_TRUE(backend->calls.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ShareFixture, ThePictureGoesWithTheRequestForHelpAndReportsBothEnds) {
    auto share = make(true);
    int ended = 0;
    share->onShareDialogEnded().connect([&] { ++ended; });
    share->shareGenericMessageWithImage({});
    // The first call is the service being set up with the app id, and the second is the share
    // itself. That is why the other tests here look for their own calls from index 1 on.
    ASSERT_EQ(backend->calls.size(), 2u);
    EXPECT_EQ(backend->calls[0], "facebook 123");
    EXPECT_EQ(backend->calls[1],
              "image #Pondrix | Can you help me find all the words? "
              "https://pondrix.example.org/play | 800x800");
    // Until the dialog closes only "started" may be there. The whole list is compared, so an early
    // "completed" would fail here.
    EXPECT_EQ(events, (std::vector<ServiceEvent>{{"Ask a friend", "started", "player1"}}));
    // The backend plays the user closing the dialog. That one step has to give both the
    // "completed" event and the signal that the dialog ended.
    backend->endShareDialog();
    EXPECT_EQ(events.back(), (ServiceEvent{"Ask a friend", "completed", "player1"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(ShareFixture, TextsThePageAndTheInvitationReachTheService) {
    auto share = make(true);
    share->genericShare("Try Pondrix!");
    share->openFacebookPage();
    EXPECT_EQ(backend->calls[1], "share #Pondrix | Try Pondrix!");
    EXPECT_EQ(backend->calls[2], "page https://social.example.org/pondrix");
    // Sharing a text and opening the page report no events, unlike the picture and the invitation,
    // which report a start and an end.
    EXPECT_TRUE(events.empty());
}

TEST_F(ShareFixture, EachInvitationOutcomeIsReported) {
    // Pairs each outcome with the action text expected in the event. The texts are compared
    // exactly, including "canceled" with one l.
    const std::pair<InviteOutcome, const char*> cases[] = {{InviteOutcome::Cancelled, "canceled"},
                                                           {InviteOutcome::Failed, "failed"},
                                                           {InviteOutcome::Success, "success"}};
    for (auto [outcome, action] : cases) {
        // The list belongs to the fixture and would still hold the previous outcome's two events,
        // while each pass compares the whole list.
        events.clear();
        // Each pass builds a new adapter, and make() points backend at the new one, so
        // backend->calls holds this pass's calls alone.
        auto share = make(true);
        share->inviteFriends();
        EXPECT_EQ(
            backend->calls.back(),
            "invite https://pondrix.example.org/invite https://pondrix.example.org/invite.png");
        // The outcome arrives only now, after the invitation was sent. The player id must be on
        // both events, the start and the outcome.
        backend->endInvite(outcome);
        EXPECT_EQ(events, (std::vector<ServiceEvent>{{"Invite friends", "started", "player1"},
                                                     {"Invite friends", action, "player1"}}))
            << action;
    }
}

// ---- local notifications ----------------------------------------------------------------

struct NotificationsFixture : ::testing::Test {
    Clock clock;
    // The adapter gets a function that reads this flag, not its value at construction, so a test
    // can turn the switch either way.
    bool on = true;
    TestNotificationBackend* backend = nullptr;
    std::vector<ServiceEvent> events;
    int rewards = 0;
    std::vector<std::string> records;
    // Owns the parsed configuration. The node that config() returns is only a handle into this
    // document, so it must be used before the next config() call loads other text over it.
    pugi::xml_document doc;

    // Wires the three signals to the fixture's counters and lists. These are not cleared here, so
    // a test that calls make() repeatedly goes on adding to them.
    std::unique_ptr<LocalNotifications> make(bool supported = true) {
        auto b = std::make_unique<TestNotificationBackend>(supported);
        backend = b.get();
        auto n = std::make_unique<LocalNotifications>(
            std::move(b), clock.tweens, [this] { return on; }, [] { return std::string("p1"); });
        n->onEvent().connect([this](const ServiceEvent& e) { events.push_back(e); });
        n->onRewardFromNotification().connect([this] { ++rewards; });
        n->onRecord().connect([this](const std::string& r) { records.push_back(r); });
        return n;
    }
    pugi::xml_node config(const char* xml) {
        doc.load_string(xml);
        return doc.document_element();
    }
};

TEST_F(NotificationsFixture, EveryStartCancelsAndTheBuiltInConfigurationSchedulesDaily) {
    auto n = make();
    // Building the adapter is enough to cancel what an earlier run scheduled. This is checked
    // before init(), which is then seen to add the new schedule.
    EXPECT_EQ(backend->cancels, 1);
    // Called without a node, init() falls back on the built-in configuration. An empty node is a
    // different case and schedules nothing, as the end of the next test shows.
    n->init();
    ASSERT_EQ(backend->scheduled.size(), 1u);
    EXPECT_EQ(
        backend->scheduled[0],
        (ScheduledNotification{0, 1, 1, "Pondrix!", "New hint available, open the game to get it!",
                               "", "notification 0"}));
}

TEST_F(NotificationsFixture, TheDocumentsConfigurationDecidesWhatIsScheduled) {
    // The first case holds two notifications, of 3 and 9 days, and expects one schedule of 3: the
    // first entry counts. A fraction such as 2.5 is kept. The switch being off, a frequency of
    // zero, below zero or not a number, a missing active element and "True" with a capital each
    // leave nothing scheduled.
    struct Case {
        const char* xml;
        bool switchOn;
        double repeatDays;  // 0: nothing scheduled
    } cases[] = {
        {"<l><active>true</active><notification><frequency_days>3</frequency_days>"
         "<text>Come back</text></notification><notification><frequency_days>9"
         "</frequency_days></notification></l>",
         true, 3},
        {"<l><active>true</active><notification><frequency_days>2.5</frequency_days>"
         "</notification></l>",
         true, 2.5},
        {"<l><active>true</active><notification><frequency_days>3</frequency_days>"
         "</notification></l>",
         false, 0},
        {"<l><active>true</active><notification><frequency_days>0</frequency_days>"
         "</notification></l>",
         true, 0},
        {"<l><active>true</active><notification><frequency_days>-2</frequency_days>"
         "</notification></l>",
         true, 0},
        {"<l><active>True</active><notification><frequency_days>3</frequency_days>"
         "</notification></l>",
         true, 0},
        {"<l><notification><frequency_days>3</frequency_days></notification></l>", true, 0},
        {"<l><active>true</active><notification><frequency_days>often</frequency_days>"
         "</notification></l>",
         true, 0},
    };
    for (const Case& c : cases) {
        // Set before the adapter is built, so the switch has this case's value through both
        // construction and init().
        on = c.switchOn;
        auto n = make();
        n->init(config(c.xml));
        if (c.repeatDays == 0) {
            // What the start cancelled stays cancelled.
            EXPECT_TRUE(backend->scheduled.empty()) << c.xml;
        } else {
            // An ASSERT rather than an EXPECT, because the next line reads element 0 and must not
            // run on an empty list.
            ASSERT_EQ(backend->scheduled.size(), 1u) << c.xml;
            // Comparing doubles exactly is fine here, since 3 and 2.5 both have exact binary
            // forms.
            EXPECT_EQ(backend->scheduled[0].repeatDays, c.repeatDays);
        }
    }
    auto n = make();
    n->init(pugi::xml_node());  // the document has no local_notifications
    EXPECT_TRUE(backend->scheduled.empty());
}

TEST_F(NotificationsFixture, AResumeRewardsThreeSecondsLaterOncePerSecond) {
    auto n = make();
    // The timeline: resumes at 0 and 0.5 seconds, no reward yet at 2.9, one at 3.1, and still one
    // at 8.1. Had the second resume counted, its reward would have come at about 3.5 seconds and
    // the last check would see two.
    backend->resumeFrom("notification 0");
    clock.advanceSeconds(0.5);
    backend->resumeFrom("notification 0");  // within a second: ignored
    clock.advanceSeconds(2.4);
    EXPECT_EQ(rewards, 0);
    clock.advanceSeconds(0.2);
    EXPECT_EQ(rewards, 1);
    // One record and one event for two resumes: the ignored one leaves no trace in either list,
    // not just no second reward.
    EXPECT_EQ(records, std::vector<std::string>{"RESUMED"});
    EXPECT_EQ(events, (std::vector<ServiceEvent>{{"Notifications", "notification 0", "p1"}}));
    clock.advanceSeconds(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(NotificationsFixture, AResumeFromAnotherNotificationDoesNothing) {
    auto n = make();
    backend->resumeFrom("notification 7");
    // Five seconds is well past the three-second delay, so a reward that was merely late would
    // still be caught.
    clock.advanceSeconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(NotificationsFixture, FailuresOfTheServiceAreReportedAndTheGameGoesOn) {
    auto n = make();
    // Set only after make(), because building the adapter already cancels through the backend and
    // would add a third event to the two counted below.
    backend->failing = true;
    n->init();
    n->cancelAllLocalNotifications();
    // One event comes from the failed scheduling in init() and one from the explicit cancel.
    // Neither call may let the failure escape to the caller.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (ServiceEvent{"Notifications", "Error - p1", "service refused"}));
}

TEST_F(NotificationsFixture, WithoutTheServiceNothingHappens) {
    auto n = make(false);
    n->init();
    // Even a resume signal coming from the backend must lead to no reward when the service is
    // unsupported.
    backend->resumeFrom("notification 0");
    clock.advanceSeconds(5);
    // With a supported service this count is already 1 after construction, so here the adapter
    // must have skipped even that first cancel.
    EXPECT_EQ(backend->cancels, 0);
    EXPECT_TRUE(backend->scheduled.empty());
    EXPECT_EQ(rewards, 0);
}

// ---- rewarded video ---------------------------------------------------------------------

struct VideoFixture : ::testing::Test {
    Clock clock;
    // Each adapter owns its backend. These pointers are valid until make() runs again or the
    // fixture ends.
    TestRewardedVideoBackend *admobSdk = nullptr, *buddizSdk = nullptr, *appodealSdk = nullptr;
    std::unique_ptr<AdmobAds> admob;
    std::unique_ptr<AdBuddizAds> buddiz;
    std::unique_ptr<AppodealSDK> appodeal;
    int completed = 0;

    // May be called again within a test: assigning the new adapters destroys the old ones, and the
    // raw pointers are moved to the new backends as well. All three adapters add to the same
    // completed counter.
    void make(bool supported = true) {
        auto a = std::make_unique<TestRewardedVideoBackend>(supported);
        auto b = std::make_unique<TestRewardedVideoBackend>(supported);
        auto c = std::make_unique<TestRewardedVideoBackend>(supported);
        admobSdk = a.get();
        buddizSdk = b.get();
        appodealSdk = c.get();
        admob = std::make_unique<AdmobAds>(std::move(a), exampleSettings(), false, clock.tweens);
        buddiz = std::make_unique<AdBuddizAds>(std::move(b), exampleSettings(), true, clock.tweens);
        appodeal = std::make_unique<AppodealSDK>(std::move(c), exampleSettings(), false);
        for (RewardedVideoAdapter* v : std::initializer_list<RewardedVideoAdapter*>{
                 admob.get(), buddiz.get(), appodeal.get()})
            v->onRewardedVideoComplete().connect([this] { ++completed; });
    }
    // Gives the same choice to all three, so each adapter has to decide for itself whether it is
    // the one meant.
    void initializeAll(const std::optional<std::string>& chosen) {
        appodeal->initialize(chosen);
        admob->initialize(chosen);
        buddiz->initialize(chosen);
    }
};

TEST_F(VideoFixture, OnlyTheChosenNetworkStartsItsSdk) {
    make();
    initializeAll("adbuddiz");
    EXPECT_TRUE(admobSdk->calls.empty());
    EXPECT_TRUE(appodealSdk->calls.empty());
    // AdBuddiz asks for its first video at once, without the wait AdMob has. Its load takes no
    // unit, so the recorded text ends in a bare space, which the count of loads in the next test
    // relies on.
    EXPECT_EQ(buddizSdk->calls, (std::vector<std::string>{"start buddiz-key", "load "}));
    EXPECT_TRUE(buddizSdk->started.testMode);
    EXPECT_TRUE(buddizSdk->started.verboseLog);
    EXPECT_TRUE(buddiz->created());
}

TEST_F(VideoFixture, AdBuddizFetchesFourTimesInARowAtMost) {
    make();
    buddiz->initialize("adbuddiz");
    // Each pass fails the current fetch and lets 10.1 seconds go by. The count is taken at 9.9
    // seconds, so the retry must fall between the two moments: an earlier one would already be in
    // loadsBefore.
    for (int i = 0; i < 6; ++i) {
        buddizSdk->failLoad();
        clock.advanceSeconds(9.9);
        const auto loadsBefore = buddizSdk->calls.size();
        clock.advanceSeconds(0.2);
        if (i < 3) {
            EXPECT_EQ(buddizSdk->calls.size(), loadsBefore + 1) << "retry " << i + 1;
        }
    }
    // One fetch at the start and three retries make four. The passes with i from 3 to 5 fail
    // again, and this total shows that they led to no further fetch.
    EXPECT_EQ(std::count(buddizSdk->calls.begin(), buddizSdk->calls.end(), "load "), 4);
}

TEST_F(VideoFixture, AFetchThatSucceedsStartsTheCountAgain) {
    make();
    buddiz->initialize("adbuddiz");
    buddizSdk->failLoad();
    // Two failures leave the count short of its limit, so finishLoad() has something to clear when
    // failedFetches() is read.
    buddizSdk->failLoad();
    buddizSdk->finishLoad();
    EXPECT_EQ(buddiz->failedFetches(), 0);
    EXPECT_TRUE(buddiz->isRewardedAvailable());
    buddiz->showRewardedVideo();
    // Leaving the video early must not count as completed. Only watching it through raises the
    // counter, which is what a reward may hang on.
    buddizSdk->leaveVideo();
    EXPECT_EQ(completed, 0);
    buddizSdk->watchVideo();
    EXPECT_EQ(completed, 1);
}

TEST_F(VideoFixture, AdmobLoadsItsVideoHalfASecondAfterStarting) {
    make();
    admob->initialize("admob");
    EXPECT_EQ(admobSdk->calls, std::vector<std::string>{"start startup-unit"});
    // Checked at 0.4 and then at 0.6 seconds, on either side of the half second, so a load that
    // comes too early fails as well as one that never comes.
    clock.advanceSeconds(0.4);
    EXPECT_EQ(admobSdk->calls.size(), 1u);
    clock.advanceSeconds(0.2);
    EXPECT_EQ(admobSdk->calls.back(), "load rewarded-unit");
    EXPECT_FALSE(admob->isRewardedAvailable());
    admob->showRewardedVideo();
    // The two calls are the start and the load. Asking to show before the load has finished must
    // not reach the SDK.
    EXPECT_EQ(admobSdk->calls.size(), 2u) << "nothing to show yet";
    admobSdk->finishLoad();
    admob->showRewardedVideo();
    admobSdk->watchVideo();
    EXPECT_EQ(admobSdk->calls.back(), "show");
    EXPECT_EQ(completed, 1);
}

TEST_F(VideoFixture, AppodealSwitchesOffTheFourNetworksAndTheExcludedOnes) {
    make();
    // The exclusions are set before initialize(), because the list of disabled networks is handed
    // over when the SDK starts. They are split at the comma and follow the four fixed names in the
    // order given.
    appodeal->setExcludedNetworks("unity,vungle");
    initializeAll("appodeal");
    EXPECT_EQ(appodealSdk->started.disabledNetworks,
              (std::vector<std::string>{"mailru", "chartboost", "facebook", "tapjoy", "unity",
                                        "vungle"}));
    EXPECT_FALSE(appodealSdk->started.locationCheck);
    EXPECT_TRUE(admobSdk->calls.empty());
    EXPECT_TRUE(buddizSdk->calls.empty());
}

TEST_F(VideoFixture, WithoutTheSdkOrWithoutAChoiceNothingStarts) {
    for (bool supported : {false, true}) {
        make(supported);
        // The two passes take away one condition each. The first names a real network but has no
        // SDK, and the second has the SDK but chooses "none", which matches no adapter.
        initializeAll(supported ? std::optional<std::string>("none") : "admob");
        for (auto* sdk : {admobSdk, buddizSdk, appodealSdk}) EXPECT_TRUE(sdk->calls.empty());
        EXPECT_FALSE(admob->isRewardedAvailable());
        EXPECT_FALSE(buddiz->created());
    }
}

}  // namespace
}  // namespace pondrix
