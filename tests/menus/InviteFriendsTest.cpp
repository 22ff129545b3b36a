// The main menu's invitation to friends goes through the sharing adapter.

#include <gtest/gtest.h>

#include "engine/UrlOpener.h"
#include "shell/GameContext.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/GameHarness.h"

namespace pondrix::testing {
namespace {

// Follows one tap to two places: the address handed to the URL opener and the events written to
// the data folder.
TEST(InviteFriends, TheMenusButtonOpensTheInvitationAndReportsItsOutcome) {
    HarnessOptions options;
    options.services.appInviteLink = "https://pondrix.example.org/invite";
    GameHarness game(options);
    std::vector<std::string> opened;
    // The listener is connected before start-up and keeps each address in order, so the comparison
    // below also fails on a second opening.
    game.context().urls().onOpened().connect([&](const std::string& u) { opened.push_back(u); });
    game.startUp();
    game.advance(2000);  // the menu's entrance
    ASSERT_TRUE(game.tap("mainScreen/btn_invite_friends"));
    game.advance(100);
    EXPECT_EQ(opened, std::vector<std::string>{"https://pondrix.example.org/invite"});
    // The events are read back from files, so pending writes are flushed before they are counted.
    game.context().runtime().documents().flush();
    const auto lines = analyticsLines(game.dataDir());
    const std::string id = game.context().progress().playerId();
    EXPECT_EQ(countEvents(lines, "Invite friends", "started", id.c_str()), 1);
    EXPECT_EQ(countEvents(lines, "Invite friends", "success", id.c_str()), 1);
}

}  // namespace
}  // namespace pondrix::testing
