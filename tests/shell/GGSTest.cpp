/*
 * Checks how GGS gates game services on sign-in, against a fake backend that records requests and
 * lets the test decide the outcome. The fixture brings a whole game to Ready, then install() puts
 * a GGS over a fake, and ggs() leads there from then on. Tests call succeed(), fail() or signOut()
 * on the fake to play the service's answers and then read its recorded vectors. Successive
 * installs in a test share one progress document, so "ggs_signed_in" left by one GGS is seen by
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/GGS.h"
#include "tests/support/GameHarness.h"

namespace pondrix {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;

// Game services that exist and record what they are asked; the test decides each sign-in.
class FakeGameServices : public GameServicesBackend {
public:
    explicit FakeGameServices(bool supported = true) : supported_(supported) {}
    bool isSupported() const override { return supported_; }
    // Counts the request and emits nothing, so a sign-in stays open until the test calls succeed()
    // or fail().
    void signIn() override { ++signIns; }
    void submitScore(const std::string& board, std::int64_t score) override {
        // Joined into one string, so a single vector comparison checks board, value and order at
        // once.
        scores.push_back(board + ":" + std::to_string(score));
    }
    void unlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void showLeaderboard(const std::string& board) override { shown.push_back(board); }

    void succeed() { signedIn_.emit("player-7", "Honey Bee"); }
    void fail() { signInFailed_.emit("cancelled"); }
    void signOut() { signedOut_.emit(); }

    int signIns = 0;
    std::vector<std::string> scores, unlocked, shown;

private:
    bool supported_;
};

const GameServicesIds kIds = {"LB_IQ", {"A1", "A2", "A3", "A4", "A5", "A6"}};

class GGSTest : public ::testing::Test {
protected:
    GGSTest() {
        HarnessOptions o;
        o.testMode = true;
        game = std::make_unique<GameHarness>(o);
        game->advanceUntil([this] { return game->shell().state() == ShellState::Ready; });
    }
    // Game services over fake ones, started as the shell starts the game's own; ggs() is this
    // one from now on.
    FakeGameServices& install(bool supported = true) {
        auto backend = std::make_unique<FakeGameServices>(supported);
        // Taken before the move, which leaves backend null. The reference ends with the GGS that
        // owns the fake, so one from an earlier install() must not be used after the next.
        FakeGameServices& ref = *backend;
        installed = std::make_unique<GGS>(context(), std::move(backend), kIds);
        installed->start();
        return ref;
    }
    GameContext& context() { return game->context(); }
    GGS& ggs() { return installed ? *installed : context().ggs(); }

    std::unique_ptr<GameHarness> game;
    // Declared after game so that it is destroyed first: the GGS works on game's context.
    std::unique_ptr<GGS> installed;
};

TEST(IqScore, HundredTimesInDoublesThenTruncated) {
    struct Case {
        double iq;
        std::int64_t score;
    };
    // 0.57 * 100 in doubles falls just short of 57 and truncates to 56; 99.999 gives 9999, where
    // rounding would give 10000.
    const Case cases[] = {{0.57, 56}, {12.3, 1230}, {12.34, 1234},  {0, 0},
                          {0.01, 1},  {2.675, 267}, {99.999, 9999}, {1e6, 100000000}};
    for (const Case& c : cases) EXPECT_EQ(GGS::iqScore(c.iq), c.score) << c.iq;
}

TEST_F(GGSTest, WithoutAServerThereAreNoGameServices) {
    HarnessOptions o;
    o.testMode = true;
    o.server.clear();
    GameHarness offline(o);
    offline.advanceUntil([&] { return offline.shell().state() == ShellState::Ready; });
    GGS& desktop = offline.context().ggs();
    EXPECT_FALSE(desktop.isSupported());
    desktop.signIn();
    desktop.showLeaderboards();
    desktop.submitIQ(5);
    EXPECT_FALSE(desktop.completeSignIn("Ann Lee").empty());
    EXPECT_FALSE(desktop.playerName());
    EXPECT_EQ(desktop.continuation(), GGS::Continuation::None);

    FakeGameServices& missing = install(false);
    ggs().signIn();
    ggs().signInCompetition();
    ggs().showLeaderboards();
    ggs().submitIQ(5);
    ggs().unlockAchievement(300);
    // The fake counts calls even when unsupported, so zero here shows that GGS held them back
    // itself.
    EXPECT_EQ(missing.signIns, 0);
    EXPECT_TRUE(missing.scores.empty() && missing.unlocked.empty() && missing.shown.empty());
}

TEST_F(GGSTest, SignInRemembersThePlayerAcrossRuns) {
    // Set before install(), because start() reads the field and signs in at once when it is
    // "true".
    context().progress().setField("ggs_signed_in", "true");
    FakeGameServices& services = install();
    EXPECT_EQ(services.signIns, 1) << "signed in on an earlier run: sign in again";
    services.succeed();
    EXPECT_TRUE(ggs().signedIn());
    EXPECT_EQ(ggs().playerName(), "Honey Bee");
    EXPECT_EQ(ggs().playerId(), "player-7");

    // The success above left "true" in the shared document; without this reset the second GGS
    // would sign in on start.
    context().progress().setField("ggs_signed_in", "false");
    FakeGameServices& fresh = install();
    EXPECT_EQ(fresh.signIns, 0);
    fresh.succeed();
    EXPECT_EQ(context().progress().field("ggs_signed_in"), "true");
    fresh.signOut();
    EXPECT_EQ(context().progress().field("ggs_signed_in"), "false");
}

TEST_F(GGSTest, ScoresAndAchievementsOnlyWhileSignedIn) {
    FakeGameServices& services = install();
    ggs().submitIQ(12.3);
    ggs().unlockAchievement(55);
    EXPECT_TRUE(services.scores.empty() && services.unlocked.empty()) << "not signed in yet";

    services.succeed();
    ggs().submitIQ(0.57);
    ggs().submitIQ(12.3);
    // The 12.3 submitted before the sign-in is missing: early scores are dropped, not queued.
    EXPECT_EQ(services.scores, (std::vector<std::string>{"LB_IQ:56", "LB_IQ:1230"}));

    struct Case {
        int count;
        std::vector<std::string> unlocked;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"A1"}},
        {9, {"A1"}},
        {10, {"A1", "A2"}},
        {55, {"A1", "A2", "A3"}},
        {100, {"A1", "A2", "A3", "A4"}},
        {229, {"A1", "A2", "A3", "A4", "A5"}},
        {230, {"A1", "A2", "A3", "A4", "A5", "A6"}},
        {5000, {"A1", "A2", "A3", "A4", "A5", "A6"}},
        {-3, {}},
    };
    for (const Case& c : cases) {
        // A call reports every id reached again, not just new ones (5000 repeats all six after
        // 230), so the record is emptied per row.
        services.unlocked.clear();
        ggs().unlockAchievement(c.count);
        EXPECT_EQ(services.unlocked, c.unlocked) << c.count;
    }

    // Signing out stops both until the next sign-in.
    services.signOut();
    services.scores.clear();
    services.unlocked.clear();
    ggs().submitIQ(3);
    ggs().unlockAchievement(230);
    EXPECT_TRUE(services.scores.empty() && services.unlocked.empty());
    services.succeed();
    ggs().submitIQ(3);
    EXPECT_EQ(services.scores, (std::vector<std::string>{"LB_IQ:300"}));
}

TEST_F(GGSTest, TheLeaderboardFollowsTheSignInItNeeded) {
    FakeGameServices& services = install();
    // Signed out, this turns into a sign-in request with Leaderboard kept as the continuation, to
    // be used up by the first success.
    ggs().showLeaderboards();
    EXPECT_EQ(services.signIns, 1);
    EXPECT_TRUE(services.shown.empty());

    services.fail();  // a failed sign-in leaves the leaderboard waiting
    EXPECT_EQ(ggs().continuation(), GGS::Continuation::Leaderboard);
    services.succeed();
    EXPECT_EQ(services.shown, (std::vector<std::string>{"LB_IQ"})) << "without another press";
    EXPECT_EQ(ggs().continuation(), GGS::Continuation::None);

    ggs().showLeaderboards();
    EXPECT_EQ(services.shown.size(), 2u) << "signed in: shown at once";
    EXPECT_EQ(services.signIns, 1);
    services.succeed();  // a later sign-in shows nothing more
    EXPECT_EQ(services.shown.size(), 2u);

    int lobbyTold = 0;
    ggs().onCompetitionSignIn().connect([&] { ++lobbyTold; });
    // Asks the backend again although the player is signed in, unlike showLeaderboards(), so
    // signIns goes from 1 to 2.
    ggs().signInCompetition();
    EXPECT_EQ(ggs().continuation(), GGS::Continuation::Competition);
    EXPECT_EQ(services.signIns, 2);
    services.succeed();
    EXPECT_EQ(ggs().continuation(), GGS::Continuation::None);
    EXPECT_EQ(services.shown.size(), 2u);
    EXPECT_EQ(lobbyTold, 1) << "the lobby hears of the sign-in it asked for";
    services.succeed();
    EXPECT_EQ(lobbyTold, 1);
}

}  // namespace
}  // namespace pondrix
