/*
 * Runs an HTTP client against a real server on the loopback and checks what its callbacks receive.
 * The server answers on its own thread, while the test thread advances an event loop until the
 * callbacks have filled an Outcome. Requests are therefore started first and judged only after
 * pump has run frames. The cases cover replies, failures, encoding of posts, reply order,
 * cancelling and timeouts. Teardown releases the client before it stops the server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/HttpClient.h"

namespace px {
namespace {

using namespace std::chrono_literals;

// A port on the loopback that nothing listens on: bound, read, released.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to pick a free one at bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    // Overwrites address with the port really chosen, in network byte order, hence the ntohs
    // below.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

// One request's outcome as its callbacks saw it.
struct Outcome {
    std::optional<HttpResponse> reply;
    std::optional<std::string> failure;
    // Counts both callbacks together, so a request that is answered twice, or both succeeds and
    // fails, shows up as 2.
    int calls = 0;
    bool over() const { return calls > 0; }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server fault", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(300ms);
            res.set_content("slow reply", "text/plain");
        });
        server.Get("/fast", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("fast reply", "text/plain");
        });
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the reply for up to 300 x 10 ms, about 3 seconds, but gives up early once
            // TearDown sets stopping, so that joining the server thread does not have to wait it
            // out.
            for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("too late", "text/plain");
        });
        // Echoes the variables as the server decoded them, one "name=value" per line.
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = req.get_header_value("Content-Type") + "\n";
            // The parameters come sorted by name, not in the order they were sent; the expected
            // text of the form test relies on this.
            for (const auto& [name, value] : req.params) out += "[" + name + "]=[" + value + "]\n";
            res.set_content(out, "text/plain");
        });
        server.Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Player") + "|" +
                                req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The port is already bound here, so url() can use it; the thread only serves, and SetUp
        // waits until it does.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // The client first: it holds kept-alive connections the server would wait out.
        clientOwner.reset();
        stopping = true;
        server.stop();
        thread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // The callback keeps a reference to the Outcome, which must stay alive for as long as the loop
    // may still deliver the request.
    HttpClient::DoneFn done(Outcome& o) {
        return [&o](const HttpResponse& r) {
            o.reply = r;
            ++o.calls;
        };
    }
    HttpClient::FailFn fail(Outcome& o) {
        return [&o](const std::string& reason) {
            o.failure = reason;
            ++o.calls;
        };
    }
    // Runs frames in real time until until() holds or the time is up.
    bool pump(const std::function<bool()>& until, std::chrono::milliseconds limit = 5s) {
        auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the time limit, so a result that came with the last frame
        // still counts. The limit is measured on the real clock, while each pass moves the loop on
        // by 16 and sleeps only 2 ms.
        while (!until()) {
            if (std::chrono::steady_clock::now() > end) return false;
            loop.advance(16);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Written by the test thread and read by a server thread, hence atomic.
    std::atomic<bool> stopping{false};
    // Declared before the client that is built on it, so the loop is also destroyed after it.
    EventLoop loop;
    std::unique_ptr<HttpClient> clientOwner = std::make_unique<HttpClient>(loop);
    // Shorthand for the tests; it dangles once TearDown has reset clientOwner.
    HttpClient& client = *clientOwner;
};

TEST_F(HttpClientTest, AGetDeliversStatusAndBodyInALaterFrame) {
    Outcome o;
    client.get(url("/hello"), done(o), fail(o));
    EXPECT_FALSE(o.over());
    ASSERT_TRUE(pump([&] { return o.over(); }));
    ASSERT_TRUE(o.reply) << *o.failure;
    EXPECT_EQ(o.reply->status, 200);
    EXPECT_EQ(o.reply->body, "hi there");
    // Runs on past the reply to catch a callback that would come a second time.
    loop.advance(100);
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresReachOnFailWithAReason) {
    struct Case {
        std::string url;
        // A piece of the expected reason. "onnect" leaves out the first letter so that either
        // capitalisation matches.
        std::string reasonHolds;
        bool refusedAtOnce;
    };
    const std::vector<Case> cases = {
        {url("/broken"), "500", false},
        {url("/missing"), "404", false},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/x", "onnect", false},
        {"ftp://127.0.0.1/file", "only http and https", true},
        {"file:///etc/passwd", "only http and https", true},
        {"127.0.0.1/no-scheme", "only http and https", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome o;
        client.get(c.url, done(o), fail(o));
        // Even an address that is refused without any network traffic must not call back from
        // inside get, so callers can finish their own setup first.
        EXPECT_FALSE(o.over()) << "answered inside the call";
        if (c.refusedAtOnce) {
            loop.advance(1);
            EXPECT_TRUE(o.over()) << "a refusal waits for the next frame, no longer";
        }
        ASSERT_TRUE(pump([&] { return o.over(); }));
        EXPECT_FALSE(o.reply);
        ASSERT_TRUE(o.failure);
        EXPECT_NE(o.failure->find(c.reasonHolds), std::string::npos) << *o.failure;
        EXPECT_EQ(o.calls, 1);
    }
}

// The values hold the characters that form encoding itself uses. Sent unescaped, "a b&c=d" would
// split into two variables, and the plus in "+%20;" would arrive as a space.
TEST_F(HttpClientTest, FormVariablesArriveExactlyAsGiven) {
    Outcome o;
    client.postForm(
        url("/form"),
        {{"text", "a b&c=d"}, {"name", "Zoë ✓ 日本語"}, {"odd name&=", "+%20;"}, {"empty", ""}},
        done(o), fail(o));
    ASSERT_TRUE(pump([&] { return o.over(); }));
    ASSERT_TRUE(o.reply) << *o.failure;
    EXPECT_EQ(o.reply->body,
              "application/x-www-form-urlencoded\n"
              "[empty]=[]\n"
              "[name]=[Zoë ✓ 日本語]\n"
              "[odd name&=]=[+%20;]\n"
              "[text]=[a b&c=d]\n");
}

TEST_F(HttpClientTest, RawPostsCarryTheirBodyAndHeadersAndRefuseHeaderInjection) {
    Outcome o;
    client.postRaw(url("/raw"), "{\"iq\": 3.5}\n",
                   {{"X-Player", "Ab12"}, {"Content-Type", "application/json"}}, done(o), fail(o));
    ASSERT_TRUE(pump([&] { return o.over(); }));
    ASSERT_TRUE(o.reply) << *o.failure;
    EXPECT_EQ(o.reply->body, "Ab12|application/json|{\"iq\": 3.5}\n");

    // The line break in this value would end the header and begin a second one, X-Admin; the
    // request has to fail with a reason that mentions the header.
    Outcome injected;
    client.postRaw(url("/raw"), "x", {{"X-Player", "a\r\nX-Admin: 1"}}, done(injected),
                   fail(injected));
    ASSERT_TRUE(pump([&] { return injected.over(); }));
    ASSERT_TRUE(injected.failure);
    EXPECT_NE(injected.failure->find("header"), std::string::npos);
}

TEST_F(HttpClientTest, RepliesInTheOppositeOrderEachReachTheirOwnRequest) {
    std::vector<std::string> arrivals;
    auto record = [&](const std::string& tag) {
        // tag is copied because the callback outlives the call to record; arrivals is shared by
        // reference to note the order.
        return [&arrivals, tag](const HttpResponse& r) { arrivals.push_back(tag + ":" + r.body); };
    };
    auto unexpected = [](const std::string& reason) { ADD_FAILURE() << reason; };
    // The slow request starts first but is held for 300 ms, so the fast one overtakes it only if
    // both are in flight at once.
    client.get(url("/slow"), record("slow"), unexpected);
    client.get(url("/fast"), record("fast"), unexpected);
    ASSERT_TRUE(pump([&] { return arrivals.size() == 2; }));
    EXPECT_EQ(arrivals, (std::vector<std::string>{"fast:fast reply", "slow:slow reply"}));
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    Outcome cancelledByCall, cancelledByCallback, all1, all2, fast;
    RequestId slow = client.get(url("/slow"), done(cancelledByCall), fail(cancelledByCall));
    EXPECT_TRUE(client.cancel(slow));
    // The first cancel already removed the request, so the same id is no longer known.
    EXPECT_FALSE(client.cancel(slow));

    RequestId victim =
        client.get(url("/slow"), done(cancelledByCallback), fail(cancelledByCallback));
    client.get(
        url("/fast"),
        [&](const HttpResponse&) {
            ++fast.calls;
            // Cancels another pending request from inside a callback, while the client is
            // delivering a reply.
            client.cancel(victim);
        },
        fail(fast));
    ASSERT_TRUE(pump([&] { return fast.over(); }));

    client.get(url("/slow"), done(all1), fail(all1));
    // This one is refused without a connection, so cancelAll must also drop a failure that is
    // still waiting for the next frame.
    client.get("gopher://x", done(all2), fail(all2));
    client.cancelAll();
    EXPECT_EQ(client.pendingCount(), 0u);
    // The condition never holds, so this simply runs frames for 600 ms, twice the delay of /slow,
    // giving any stray callback time to show up.
    pump([] { return false; }, 600ms);
    for (Outcome* o : {&cancelledByCall, &cancelledByCallback, &all1, &all2})
        EXPECT_EQ(o->calls, 0);

    // Left in flight on purpose: the client's destructor must release it cleanly.
    client.get(url("/slow"), done(all1), fail(all1));
}

TEST_F(HttpClientTest, AServerThatHangsTimesOut) {
    client.setTimeouts(1, 0.3);
    Outcome o;
    client.get(url("/hang"), done(o), fail(o));
    // The 2 second limit is shorter than the 3 seconds /hang may take, so the late reply cannot
    // end this wait.
    ASSERT_TRUE(pump([&] { return o.over(); }, 2s));
    ASSERT_TRUE(o.failure);
    EXPECT_NE(o.failure->find("timed out"), std::string::npos) << *o.failure;
}

}  // namespace
}  // namespace px
