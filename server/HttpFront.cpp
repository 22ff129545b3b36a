/*
 * Wraps an httplib server whose life has a fixed order: the constructor configures it, bind()
 * opens the socket, and run() registers the handler and blocks until stop(). Each request is
 * stamped with a start time, copied into an HttpRequest, answered by the app and copied back, and
 * the logger then works out the duration. The stamp is kept in thread-local variables, which works
 * because one pool thread carries a request through all these callbacks.
 */
#include "server/HttpFront.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/HttpExchange.h"
#include "server/ServerApp.h"
#include "server/ServerLog.h"

namespace pondrix::server {

namespace {

// Requests each connection may carry, and the most connections waiting to be taken.
constexpr std::size_t kKeepAliveRequests = 100000;
constexpr int kBacklog = 1024;

// The start of the request this thread is working on, for the log line's time.
thread_local const httplib::Request* timedRequest = nullptr;
// Meaningful only while timedRequest points at the request being logged.
thread_local std::chrono::steady_clock::time_point requestStart;

// X-Forwarded-For counts only when the connection itself comes from the trusted proxy, as any
// client can send that header. A value of "a, b" yields "b": the text after the last comma, with
// its spaces trimmed. A header that is missing, or blank after its last comma, falls back to the
// socket's own address.
std::string clientAddress(const httplib::Request& req, const std::string& trustedProxy) {
    if (trustedProxy.empty() || req.remote_addr != trustedProxy) return req.remote_addr;
    const std::string forwarded = req.get_header_value("X-Forwarded-For");
    if (forwarded.empty()) return req.remote_addr;
    // The proxy appends the address it saw last; anything before it the client wrote itself.
    std::string last =
        forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
    const auto first = last.find_first_not_of(' ');
    const auto end = last.find_last_not_of(' ');
    return first == std::string::npos ? req.remote_addr : last.substr(first, end - first + 1);
}

}  // namespace

struct HttpFront::Impl {
    // A copy, so the options given to the constructor need not outlive it.
    ServerOptions options;
    httplib::Server server;
    std::atomic<int> listenFd{-1};
};

HttpFront::HttpFront(const ServerOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    auto& s = impl_->server;
    const int threads = options.threads;
    // httplib calls this when it starts listening, after the constructor has returned, hence the
    // capture by value. It also takes ownership of the returned pool and deletes it.
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    s.set_tcp_nodelay(true);
    s.set_keep_alive_max_count(kKeepAliveRequests);
    s.set_keep_alive_timeout(5);
    s.set_read_timeout(5, 0);
    s.set_write_timeout(5, 0);
    s.set_payload_max_length(kMaxUploadBytes + 1);
    // Runs while the socket is being bound and takes the place of httplib's default options, so
    // SO_REUSEADDR has to be set here. It lets a restarted server bind its port while old
    // connections still linger. The descriptor is kept for bind(), which needs it to raise the
    // backlog.
    s.set_socket_options([this](socket_t fd) {
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl_->listenFd = fd;
    });
    s.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        timedRequest = &req;
        requestStart = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        double ms = 0;
        // A request turned away before the pre-routing handler ran has no start time; the pointer
        // check logs it as 0.00 ms instead of measuring from another request's start.
        if (timedRequest == &req)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                           requestStart)
                     .count();
        timedRequest = nullptr;
        char time[32];
        std::snprintf(time, sizeof time, "%.2f ms", ms);
        logLine(req.method + " " + req.path + " " + std::to_string(res.status) + " " + time);
    });
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib calls this for error statuses the app set as well, so a body that already gives
        // a reason must be left alone.
        if (res.body.empty())
            res.set_content(res.status == 404 ? "not found\n" : "bad request\n",
                            "text/plain; charset=utf-8");
    });
    s.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            res.status = 500;
            res.set_content("internal error\n", "text/plain; charset=utf-8");
        });
}

HttpFront::~HttpFront() = default;

int HttpFront::bind(std::string& error) {
    // Port 0 lets the system choose a free port, and the chosen number is what gets returned.
    // bind_to_port only reports success or failure, so its result is mapped to the configured port
    // or -1.
    const int port = impl_->options.port == 0
                         ? impl_->server.bind_to_any_port(impl_->options.host)
                         : (impl_->server.bind_to_port(impl_->options.host, impl_->options.port)
                                ? impl_->options.port
                                : -1);
    if (port < 0) {
        error =
            "cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port);
        return -1;
    }
    // httplib listens with a backlog of 5; many clients connecting at once need more.
    if (impl_->listenFd >= 0) ::listen(impl_->listenFd, kBacklog);
    return port;
}

void HttpFront::run(ServerApp& app) {
    const std::string trustedProxy = impl_->options.trustedProxy;
    // Holds app by reference, so app must live until run() returns; worker threads call it
    // concurrently.
    auto handler = [&app, trustedProxy](const httplib::Request& req, httplib::Response& res) {
        HttpRequest request;
        request.method = req.method;
        request.path = req.path;
        request.target = req.target;
        // Cut from the raw target because path is already decoded and has lost its query:
        // "/leaderboard?player=x" leaves "player=x".
        const auto question = req.target.find('?');
        if (question != std::string::npos) request.query = req.target.substr(question + 1);
        request.body = req.body;
        request.peer = clientAddress(req, trustedProxy);
        HttpReply reply = app.handle(request);
        res.status = reply.status;
        for (auto& [name, value] : reply.headers) res.set_header(name.c_str(), value);
        res.set_content(std::move(reply.body), reply.contentType.c_str());
    };
    auto& s = impl_->server;
    // The pattern matches every path, leaving it to the app to tell them apart. httplib sends HEAD
    // requests through the GET handlers too.
    s.Get(".*", handler);
    s.Post(".*", handler);
    s.Put(".*", handler);
    s.Patch(".*", handler);
    s.Delete(".*", handler);
    s.Options(".*", handler);
    s.listen_after_bind();
}

void HttpFront::stop() {
    impl_->server.stop();
}

void HttpFront::waitUntilRunning() const {
    // 500 rounds of 10 ms make the 5 s limit. Running out of rounds is not reported; the function
    // simply returns.
    for (int i = 0; i < 500 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace pondrix::server
