/*
 * Tests the desktop game services, from the rules for a display name to a player shown on the
 * server's leaderboard page. Most tests talk over loopback HTTP to a stub that keeps the form
 * fields of every request on its own thread, while the test pumps the event loop in real time
 * until a signal or request arrives. Sign-in runs in steps: signIn() asks for a name unless one is
 * stored, completeSignIn() checks and sends it, and only a fitting reply stores it. The last test
 * runs the whole game against the real server program.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/ScriptRunner.h"
#include "engine/EventLoop.h"
#include "engine/HttpClient.h"
#include "engine/KeyValueStore.h"
#include "engine/UrlOpener.h"
#include "shell/DesktopGameServices.h"
#include "shell/DisplayName.h"
#include "shell/GGS.h"
#include "shell/GameContext.h"
#include "shell/ProgressDocument.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ServerProgram.h"

namespace pondrix {
namespace {

using namespace std::chrono_literals;
using Fields = std::map<std::string, std::string>;

TEST(DisplayName, Rules) {
    struct Case {
        const char* typed;
        const char* name;  // null: refused
    };
    // Blanks and tabs around the name are trimmed before the length is checked, so "   A   " is
    // refused as one character. A carriage return at the end is not trimmed and makes the name
    // invalid, as do other control characters and broken UTF-8. The length must be 2 to 24
    // characters.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"  Ann Lee \t", "Ann Lee"},
        {"Al", "Al"},
        {"A", nullptr},
        {"   A   ", nullptr},
        {"", nullptr},
        {"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwx"},  // 24
        {"abcdefghijklmnopqrstuvwxy", nullptr},                    // 25
        {"\xC3\xA9milie \xC3\x85str\xC3\xB6m", "\xC3\xA9milie \xC3\x85str\xC3\xB6m"},
        // 24 characters of two bytes each: the limit counts characters, not bytes.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9"},
        {"Ann\nLee", nullptr},
        {"Ann\x7FLee", nullptr},
        {"Ann\xC2\x85Lee", nullptr},           // NEL, a C1 control
        {"Ann\xC2\xA0Lee", "Ann\xC2\xA0Lee"},  // a no-break space is printable
        {"Ann\xFFLee", nullptr},
        {"Ann\r", nullptr},
    };
    for (const Case& c : cases) {
        DisplayNameCheck check = DisplayName::check(c.typed);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(check.accepted(), c.name != nullptr) << check.refusal;
        // A refused name must come back empty, so a caller cannot pick up the rejected text by
        // mistake.
        EXPECT_EQ(check.name, c.name ? c.name : "");
    }
}

TEST(DisplayName, OfferedFromTheAccount) {
    struct Case {
        const char* comment;
        const char* login;
        const char* offered;
    };
    // The part of the comment before the first comma is offered if it passes as a name, otherwise
    // the login. When both fail, as with "Bad\x01Name" and the one-letter login "x", the offer is
    // empty.
    const Case cases[] = {
        {"Ann Lee,Room 4,555-1234,,", "ann", "Ann Lee"},
        {"Ann Lee", "ann", "Ann Lee"},
        {"", "ann", "ann"},
        {",Room 4", "ann", "ann"},
        {"A", "ann", "ann"},
        {"", "a", ""},
        {"Bad\x01Name", "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayName::offered(c.comment, c.login), c.offered) << c.comment;
}

// The games endpoint on a loopback port, keeping every request; its reply can be replaced.
class GamesStub {
public:
    GamesStub() {
        server_.Post(DesktopGameServices::kEndpoint, [this](const httplib::Request& req,
                                                            httplib::Response& res) {
            // The handler runs on the server's thread while the test reads requests or replaces
            // the reply on its own.
            std::lock_guard lock(mutex_);
            Fields fields;
            for (const auto& [name, value] : req.params) fields[name] = value;
            requests_.push_back(fields);
            // The default reply repeats the action it was asked for, which the services need to
            // accept it. A test makes a reply wrong by naming a different action.
            res.set_content(
                reply_.empty() ? "action=" + fields["action"] + "|date=2026|12|30|11|0|0" : reply_,
                "text/plain");
        });
        // One request per connection, so stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known and url() is right as soon
        // as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The wait that follows makes sure the server is running before anything is sent to it,
        // and before the destructor could call stop().
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~GamesStub() {
        // Stopping makes the listening call return so that the join can finish. Destroying a
        // thread that is still joinable would end the program, and the join also keeps the handler
        // from touching members already destroyed.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy made under the lock, so the caller can go through it while further requests
    // come in.
    std::vector<Fields> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void setReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards requests_ and reply_, the two members shared between the test and the server's
    // thread.
    std::mutex mutex_;
    std::vector<Fields> requests_;
    std::string reply_;
};

constexpr const char* kPlayer = "1abcdefghijk";

class DesktopGameServicesTest : public ::testing::Test {
protected:
    // Uses the fixture's store, so a second call stands for a later run that finds what the first
    // one saved.
    std::unique_ptr<DesktopGameServices> make(std::string server) {
        // One leaderboard and six achievements. "3" is therefore a known achievement, and "not an
        // id" is not.
        GameServicesIds ids{"iq", {"1", "2", "3", "4", "5", "6"}};
        auto services = std::make_unique<DesktopGameServices>(
            http, store, urls,
            DesktopGameServicesSetup{.server = std::move(server),
                                     .ids = ids,
                                     .playerId = [] { return std::string(kPlayer); },
                                     .offeredName = [] { return std::string("Ann Lee"); }});
        services->onSignedIn().connect([this](const std::string& id, const std::string& name) {
            signedIn = {id, name};
        });
        services->onSignInFailed().connect([this](const std::string& why) { failure = why; });
        services->onNameWanted().connect([this](const std::string& offer) { offered = offer; });
        return services;
    }
    // Runs frames in real time until until() holds or the time is up.
    bool pump(const std::function<bool()>& until) {
        // The replies come over a real socket from another thread, so simulated time alone would
        // not do. The short sleep in each turn lets that thread work, and the limit of five
        // seconds turns a lost reply into a failure instead of a hang.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!until()) {
            if (std::chrono::steady_clock::now() > end) return false;
            loop.advance(16);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Declared before the store that writes into it, so the folder is removed only after the store
    // is gone. In the same way loop comes before http, which is built from it.
    px::test::TempFolder folder;
    px::EventLoop loop;
    px::HttpClient http{loop};
    px::KeyValueStore store{folder.path(), "PondrixVBK"};
    px::UrlOpener urls{false};
    // Optional, so that a test can tell a signal that has not come from one that came with empty
    // text, and can reset it to wait for the next.
    std::optional<std::pair<std::string, std::string>> signedIn;
    std::optional<std::string> failure, offered;
};

TEST_F(DesktopGameServicesTest, SignInAsksOnceThenRegistersAndRemembers) {
    GamesStub stub;
    auto services = make(stub.url());
    ASSERT_TRUE(services->isSupported());
    services->signIn();
    ASSERT_TRUE(services->waitingForName());
    EXPECT_EQ(offered, "Ann Lee");
    // completeSignIn() returns the reason for a refusal, or empty text when the name is taken.
    // Trimmed, " x " is one character and so too short.
    EXPECT_FALSE(services->completeSignIn(" x ").empty());  // refused: keeps waiting
    EXPECT_TRUE(services->waitingForName());
    EXPECT_EQ(services->completeSignIn("  Ann  "), "");
    ASSERT_TRUE(pump([&] { return signedIn.has_value(); }));
    EXPECT_EQ(*signedIn, std::make_pair(std::string(kPlayer), std::string("Ann")));
    // The whole list is compared, so it also shows that the refused name sent nothing and that the
    // name goes out trimmed.
    EXPECT_EQ(
        stub.requests(),
        (std::vector<Fields>{{{"action", "sign_in"}, {"player_id", kPlayer}, {"name", "Ann"}}}));
    EXPECT_EQ(store.get(DesktopGameServices::kNameKey), "Ann");

    // A later run signs in with the remembered name, asking nothing.
    services.reset();
    // A second store on the same folder sees only what is on disk, so this proves that the name
    // was written and is not just held in memory.
    px::KeyValueStore reread(folder.path(), "PondrixVBK");
    EXPECT_EQ(reread.get(DesktopGameServices::kNameKey), "Ann");
    // The result of the first sign-in has to be cleared, or the wait below would end at once on
    // the old value.
    signedIn.reset();
    offered.reset();
    auto again = make(stub.url());
    again->signIn();
    EXPECT_FALSE(again->waitingForName());
    ASSERT_TRUE(pump([&] { return signedIn.has_value(); }));
    EXPECT_FALSE(offered.has_value());
    // One request from each sign-in: the remembered name is still sent to the server, only the
    // question is left out.
    EXPECT_EQ(stub.requests().size(), 2u);
}

TEST_F(DesktopGameServicesTest, ReportsGoToTheServer) {
    GamesStub stub;
    auto services = make(stub.url());
    services->submitScore("iq", 1234);
    services->unlockAchievement("3");
    services->unlockAchievement("not an id");  // nothing is sent
    // Sending is in the background, so the test waits for both reports to arrive before it looks
    // at them.
    ASSERT_TRUE(pump([&] { return stub.requests().size() == 2; }));
    auto requests = stub.requests();
    // The two reports may arrive in either order. Sorted, the unlock comes first, because its
    // first key "achievement" sorts before "action".
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<Fields>{
                            {{"action", "unlock"}, {"player_id", kPlayer}, {"achievement", "3"}},
                            {{"action", "submit_iq"}, {"player_id", kPlayer}, {"iq", "1234"}},
                        }));

    std::vector<std::string> opened;
    urls.onOpened().connect([&](const std::string& url) { opened.push_back(url); });
    services->showLeaderboard("iq");
    // The page is opened for this player, with the id in the address.
    EXPECT_EQ(opened, std::vector<std::string>{stub.url() + "/leaderboard?player=" + kPlayer});
}

TEST_F(DesktopGameServicesTest, AWrongReplyOrNoServerFailsTheSignIn) {
    {
        GamesStub stub;
        // A well-formed reply, but to another action than the sign-in that was sent, so it must
        // not count as success.
        stub.setReply("action=unlock|date=2026|12|30|11|0|0");
        auto services = make(stub.url());
        services->signIn();
        // The name itself is accepted here; the failure comes later, with the server's reply.
        EXPECT_EQ(services->completeSignIn("Ann"), "");
        ASSERT_TRUE(pump([&] { return failure.has_value(); }));
        EXPECT_FALSE(signedIn);
        // Nothing is remembered, so the next sign-in asks again, offering the typed name.
        EXPECT_FALSE(store.has(DesktopGameServices::kNameKey));
        services->signIn();
        // The first offer was "Ann Lee" from the setup. After the failed attempt the name the
        // player typed takes its place.
        EXPECT_EQ(offered, "Ann");
        services->cancelSignIn();
        EXPECT_FALSE(services->waitingForName());
    }
    // No server: missing, and nothing is asked or opened.
    offered.reset();
    // An empty server address makes the service unsupported, so signIn() and showLeaderboard()
    // must return without asking for a name or opening a page.
    auto services = make("");
    EXPECT_FALSE(services->isSupported());
    services->signIn();
    EXPECT_FALSE(offered);
    EXPECT_FALSE(services->waitingForName());
    int opened = 0;
    urls.onOpened().connect([&](const std::string&) { ++opened; });
    services->showLeaderboard("iq");
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace pondrix

namespace pondrix {
namespace {

// The whole way against the game's own server: the sign-in waits for a name, the script
// command gives it, and the server's leaderboard page shows the player with the IQ sent.
TEST(DesktopGameServicesEndToEnd, ASignedInPlayerReachesTheServersLeaderboard) {
    px::test::TempFolder folder;
    // Port 0 lets the system pick a free one, so parallel runs do not collide. port() then tells
    // which it was.
    testing::ServerProgram server({"--listen", "127.0.0.1:0", "--data-dir", folder.path()});
    ASSERT_GT(server.port(), 0);
    testing::HarnessOptions options;
    options.testMode = true;
    options.server = "http://127.0.0.1:" + std::to_string(server.port());
    testing::GameHarness game(options);
    ASSERT_TRUE(game.advanceUntil([&] { return game.shell().state() == ShellState::Ready; }));
    ScriptRunner runner(game.runtime(), game.game());
    GGS& ggs = game.context().ggs();
    ASSERT_TRUE(ggs.isSupported());

    std::string reason;
    // The script command works only while a sign-in is waiting for a name, so the same line that
    // succeeds further down is refused here.
    EXPECT_FALSE(runner.step("sign-in Ann Lee", reason));  // nothing waits yet
    ggs.signIn();
    // Too short a name fails with a reason but leaves the sign-in waiting, so the next command can
    // still complete it.
    EXPECT_FALSE(runner.step("sign-in A", reason));
    EXPECT_FALSE(reason.empty());
    ASSERT_TRUE(runner.step("sign-in Ann Lee", reason)) << reason;
    ASSERT_TRUE(game.advanceUntil([&] { return ggs.signedIn(); }, 10'000));
    EXPECT_EQ(ggs.playerName(), "Ann Lee");
    // The signed-in state is also kept in the progress document, not just in the running services.
    EXPECT_TRUE(game.context().progress().flag(ProgressDocument::Flag::GameServicesSignedIn));
    ggs.submitIQ(12.34);

    const std::string id = game.context().progress().playerId();
    httplib::Client client("127.0.0.1", server.port());
    std::string page;
    // The score is posted without a reply the game waits for: look until it shows.
    ASSERT_TRUE(game.advanceUntil(
        [&] {
            // A failed request gives a null result, and the page then counts as empty, so the
            // search fails and the next turn tries again.
            auto reply = client.Get("/leaderboard?player=" + id);
            page = reply ? reply->body : "";
            return page.find("12.34") != std::string::npos;
        },
        10'000));
    // page still holds the last reply, the one with the score in it, so name and score are shown
    // on the same page.
    EXPECT_NE(page.find("Ann Lee"), std::string::npos);
}

}  // namespace
}  // namespace pondrix
