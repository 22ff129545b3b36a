// The support buttons of the main menu: the progress sent to the game's server and a prepared
// one loaded from it, over the loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "menus/MainButton.h"
#include "menus/MainScreen.h"
#include "shell/GameContext.h"
#include "tests/engine/TempFolder.h"
#include "tests/menus/MenuGame.h"

namespace pondrix {
namespace {

using testing::HarnessOptions;
using testing::MenuGame;

// The support side of the game's server: uploads are kept by file name, downloads served
// from what the test prepared.
struct SupportServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Request handlers run on the server's threads while the test body runs on its own, so the
    // strings and the status below are guarded by this lock.
    std::mutex mutex;
    std::string uploadedName, uploadedBody, uploadedType, requestedPath, download;
    int downloadStatus = 200;

    SupportServer() {
        // The upload arrives as raw bytes and not as a form, so the file name is a query parameter
        // and the body is kept whole. The reply is form-encoded, with the address escaped and the
        // same file name handed back.
        server.Post("/Pondrix/user_debug/data_upload.php", [this](const httplib::Request& req,
                                                                  httplib::Response& res) {
            std::lock_guard lock(mutex);
            uploadedName = req.get_param_value("filename");
            uploadedBody = req.body;
            uploadedType = req.get_header_value("Content-type");
            res.set_content("base=http%3A%2F%2F127.0.0.1%2Fdebug&filename=" + uploadedName,
                            "application/x-www-form-urlencoded");
        });
        // The pattern takes whatever path lies below the folder and records it. A request for a
        // wrong file name is therefore still answered, and the test finds the mistake in
        // requestedPath.
        server.Get(R"(/Pondrix/user_debug/(.+))",
                   [this](const httplib::Request& req, httplib::Response& res) {
                       std::lock_guard lock(mutex);
                       requestedPath = req.path;
                       res.status = downloadStatus;
                       res.set_content(download, "text/xml");
                   });
        // Binding comes before the thread starts, so the port is known and url() can be used as
        // soon as the constructor returns. The kernel picks the port, which keeps parallel test
        // runs from colliding.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~SupportServer() {
        // Stopping makes listen_after_bind return, and only then can the join finish. Destroying
        // the thread object while it is still joinable would terminate the program.
        server.stop();
        thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Returns a copy made under the lock, so the caller can compare it while handlers go on
    // writing. The field is chosen by member pointer: get(&SupportServer::uploadedName) gives a
    // std::string.
    template <class T>
    T get(T SupportServer::*field) {
        std::lock_guard lock(mutex);
        return this->*field;
    }
};

class Support : public ::testing::Test {
protected:
    // The server member is already listening here, so its address can go into the options before
    // the game is built.
    Support() {
        HarnessOptions o;
        o.server = server.url();
        game = std::make_unique<MenuGame>(testing::PlayerProgress{}, o);
        game->advance(1800);
        // Both buttons are shown by hand, so these tests do not depend on whatever decides that a
        // player may see them.
        menu().btn_send_data().visible = menu().btn_load_data().visible = true;
    }
    MainScreen& menu() { return game->screens().get<MainScreen>(ScreenId::Main); }
    GameContext& context() { return game->context(); }
    // Callers assert the result, so a condition that is not met within the limit of 10000 fails
    // the test instead of letting later checks run on a half-finished transfer.
    bool until(const std::function<bool()>& done) {
        return game->harness().advanceUntil(done, 10000);
    }

    // Declared before the game and therefore destroyed after it: the game never outlives the
    // server that it talks to.
    SupportServer server;
    std::unique_ptr<MenuGame> game;
};

TEST_F(Support, SendingUploadsTheProgressAndEndsTheGame) {
    ASSERT_TRUE(game->harness().tap("mainScreen/btn_send_data"));
    // No time is advanced between the tap and these checks, so both buttons have to disappear with
    // the press itself and not with the server's answer.
    EXPECT_FALSE(menu().btn_send_data().visible);
    EXPECT_FALSE(menu().btn_load_data().visible);
    ASSERT_TRUE(until([&] { return context().stopped(); }));
    EXPECT_EQ(server.get(&SupportServer::uploadedName),
              "debug_" + context().progress().playerId() + ".xml");
    EXPECT_EQ(server.get(&SupportServer::uploadedType), "application/octet-stream");
    // The body is compared with the progress as it is now, so this also requires that sending and
    // stopping leave the progress unchanged.
    EXPECT_EQ(server.get(&SupportServer::uploadedBody), context().progress().serialize());
}

TEST_F(Support, LoadingReplacesTheProgressAndEndsTheGameASecondLater) {
    ProgressDocument prepared;
    std::string reason;
    // The prepared document is a copy of the current progress made by writing and reading it back.
    // Only the hints differ, so the value 77 later shows that this document was taken over.
    ASSERT_TRUE(prepared.parse(context().progress().serialize(), reason)) << reason;
    prepared.setHints(77);
    // Has to be in place before the tap, because the handler serves whatever download holds when
    // the request comes in.
    server.download = prepared.serialize();
    ASSERT_TRUE(game->harness().tap("mainScreen/btn_load_data"));
    ASSERT_TRUE(until([&] { return context().progress().hints() == 77; }));
    const std::string path = server.get(&SupportServer::requestedPath);
    // Searching backwards from position 0 makes this a test for a prefix, so anything that follows
    // ".xml" in the path is accepted.
    EXPECT_EQ(
        path.rfind("/Pondrix/user_debug/debug_" + context().progress().playerId() + ".xml", 0), 0u)
        << path;
    // The new progress is already in memory but the game still runs; advancing by 1100 then
    // carries it past the one-second delay.
    EXPECT_FALSE(context().stopped());
    game->advance(1100);
    EXPECT_TRUE(context().stopped());
    ProgressDocument saved;
    // Reads the save back from disk, since the check on the context alone would pass even if the
    // replaced progress were never saved.
    ASSERT_TRUE(game->harness().readSaveFile(saved, reason)) << reason;
    EXPECT_EQ(saved.hints(), 77);
}

TEST_F(Support, ADownloadThatIsNotAProgressDocumentChangesNothing) {
    // Three of the bodies come with status 200, so they have to be refused for their content.
    // Where a body carries hints, the value 99 would show up in the serialized progress if it were
    // accepted.
    const struct {
        const char* what;
        int status;
        const char* body;
    } cases[] = {{"not XML", 200, "<update><data>"},
                 {"another document", 200, "<settings><hints>99</hints></settings>"},
                 {"no words", 200, "<update><data><hints>99</hints></data></update>"},
                 {"an error page", 404, "<update/>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = context().progress().serialize();
        {
            // One game serves all four cases. Clearing the path makes the wait below look for this
            // round's request and not the one before it.
            std::lock_guard lock(server.mutex);
            server.download = c.body;
            server.downloadStatus = c.status;
            server.requestedPath.clear();
        }
        // The previous round's tap hid the button, and it stays hidden after a refused download,
        // so it has to be shown again before it can be tapped.
        menu().btn_load_data().visible = true;
        ASSERT_TRUE(game->harness().tap("mainScreen/btn_load_data"));
        // Nothing is pending before the request goes out either, so an empty queue proves nothing
        // alone. The recorded path shows that the request arrived, the queue that its answer was
        // dealt with.
        ASSERT_TRUE(until([&] {
            return !server.get(&SupportServer::requestedPath).empty() &&
                   context().http().pendingCount() == 0;
        }));
        // Longer than the second after which an accepted document ends the game, so a late stop
        // would be caught here.
        game->advance(1500);
        EXPECT_EQ(context().progress().serialize(), before);
        EXPECT_FALSE(context().stopped());
        EXPECT_FALSE(menu().btn_load_data().visible);
    }
}

// The game's own server program on a free loopback port, with the player on its support list.
class RealServer {
public:
    explicit RealServer(const std::string& folder) : folder_(folder) {
        port_ = freePort();
        std::ifstream shipped(PONDRIX_SOURCE_DIR "/server/settings.xml");
        std::string settings((std::istreambuf_iterator<char>(shipped)), {});
        const std::string empty = "<debugList></debugList>";
        // The player is put second in the list, behind another entry. If the shipped settings held
        // no empty list, find would give npos and replace would throw, so the test cannot go on
        // with an unlisted player.
        settings.replace(settings.find(empty), empty.size(),
                         std::string("<debugList>x1,") + testing::kPlayerId + "</debugList>");
        // The temporary stream is closed at the end of this statement, so the settings are
        // completely written before the child process starts.
        std::ofstream(folder + "/settings.xml") << settings;
        const std::string listen = "127.0.0.1:" + std::to_string(port_);
        pid_ = fork();
        if (pid_ == 0) {
            execl(PONDRIX_SERVER_BINARY, PONDRIX_SERVER_BINARY, "--listen", listen.c_str(),
                  "--data-dir", folder.c_str(), "--settings", (folder + "/settings.xml").c_str(),
                  "--public-url", url().c_str(), static_cast<char*>(nullptr));
            // Reached only if execl failed. _exit leaves the child at once, without running the
            // exit handlers or flushing the buffers it copied from the test process.
            _exit(127);
        }
        // Bounded: ten seconds for the program to take connections.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Running out of time is not reported here; the test checks accepts() itself after
        // construction.
        while (!accepts() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~RealServer() {
        // A failed fork leaves -1, and kill with -1 would signal every process the user may
        // signal. The waitpid call reaps the child so that no zombie remains.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string supportFile() const {
        return folder_ + "/user_debug/debug_" + testing::kPlayerId + ".xml";
    }
    // Each call opens a fresh connection and closes it at once, so it can be repeated while the
    // program is still starting.
    bool accepts() const {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port_));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        return ok;
    }

private:
    // The zeroed address asks for port 0, which makes the kernel choose a free one, and
    // getsockname reads the choice back. The socket is closed so that the server program can bind
    // the same port.
    static int freePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
        close(s);
        return ntohs(a.sin_port);
    }
    std::string folder_;
    int port_ = 0;
    pid_t pid_ = -1;
};

// Against the game's own server: the progress goes up, a prepared one comes back down, and a
// support file that is no progress document changes nothing.
TEST(SupportOnTheGamesServer, UploadDownloadAndARefusedDocument) {
    px::test::TempFolder folder;
    RealServer server(folder.path());
    ASSERT_TRUE(server.accepts());
    // A finished transfer stops its game, so each step starts a new one against the same server.
    // The blocks below end one game before the next begins.
    auto start = [&] {
        HarnessOptions o;
        o.server = server.url();
        auto game = std::make_unique<MenuGame>(testing::PlayerProgress{}, o);
        game->advance(1800);
        auto& menu = game->screens().get<MainScreen>(ScreenId::Main);
        menu.btn_send_data().visible = menu.btn_load_data().visible = true;
        return game;
    };
    auto until = [](MenuGame& game, const std::function<bool()>& done) {
        return game.harness().advanceUntil(done, 10000);
    };
    {
        auto game = start();
        ASSERT_TRUE(game->harness().tap("mainScreen/btn_send_data"));
        ASSERT_TRUE(until(*game, [&] { return game->context().stopped(); }));
    }
    ProgressDocument stored;
    std::string reason;
    {
        std::ifstream in(server.supportFile());
        ASSERT_TRUE(in) << "the upload was stored";
        ASSERT_TRUE(stored.parse(std::string((std::istreambuf_iterator<char>(in)), {}), reason))
            << reason;
    }
    stored.setHints(55);
    // Overwrites the stored upload in place, so the next game downloads its own progress with only
    // the hints changed to 55.
    std::ofstream(server.supportFile()) << stored.serialize();
    {
        auto game = start();
        ASSERT_TRUE(game->harness().tap("mainScreen/btn_load_data"));
        ASSERT_TRUE(until(*game, [&] { return game->context().progress().hints() == 55; }));
        game->advance(1100);
        EXPECT_TRUE(game->context().stopped());
    }
    std::ofstream(server.supportFile()) << "<settings><hints>99</hints></settings>";
    {
        auto game = start();
        // Taken after the game has started, so that changes made during start-up are not mistaken
        // for an effect of the refused document.
        const std::string before = game->context().progress().serialize();
        ASSERT_TRUE(game->harness().tap("mainScreen/btn_load_data"));
        ASSERT_TRUE(until(*game, [&] { return game->context().http().pendingCount() == 0; }));
        game->advance(1500);
        EXPECT_EQ(game->context().progress().serialize(), before);
        EXPECT_FALSE(game->context().stopped());
    }
}

}  // namespace
}  // namespace pondrix
