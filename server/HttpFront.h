#pragma once
// The HTTP transport of the server (cpp-httplib): it binds the listening socket, turns each
// request into an HttpRequest for the app and writes its reply back, logging one line per
// request. This is the one place that includes httplib.h.

#include <memory>

#include "server/ServerOptions.h"

namespace pondrix::server {

class ServerApp;

/// The listening server; stop() may be called from any thread.
class HttpFront {
public:
    /// Sets up the transport with the options' threads, timeouts and trusted proxy.
    explicit HttpFront(const ServerOptions& options);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    /// Binds the listening socket; the bound port, or -1 with a reason in error.
    int bind(std::string& error);
    /// Serves app until stop(), then finishes the requests in flight and returns.
    void run(ServerApp& app);
    /// Ends run(): no new connections are taken.
    void stop();
    /// Waits (up to 5 s) until run() has started taking connections, so a stop() that
    /// follows cannot come too early.
    void waitUntilRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pondrix::server
