#pragma once
// Web requests that never block the loop: libcurl's multi interface, driven once a frame.
// Every reply, failure or refusal reaches its own request's callbacks on the loop thread,
// inside a frame, never inside the call that started the request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EventLoop.h"

typedef void CURLM;  // libcurl's multi handle, kept out of this header

namespace px {

/// A successful reply: a 2xx status and the body as text.
struct HttpResponse {
    long status = 0;   ///< the HTTP status code
    std::string body;  ///< the reply body as received
};

/// Identifies one request, for cancelling it.
using RequestId = std::uint64_t;

/// Runs GET and POST requests over http and https. The loop must outlive the client.
class HttpClient {
public:
    /// Called with the reply of a request that ended with a 2xx status.
    using DoneFn = std::function<void(const HttpResponse&)>;
    /// Called with a readable reason when a request cannot start, fails or gets a non-2xx status.
    using FailFn = std::function<void(const std::string& reason)>;
    /// Name and value pairs: form variables or request headers.
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Hooks itself to loop's frames.
    explicit HttpClient(EventLoop& loop);
    /// Drops every request; no callback runs after it.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// text percent-encoded for a URL: every byte but letters, digits and "-._~" escaped.
    static std::string escape(const std::string& text);
    /// The value of name in URL-encoded variables ("a=1&b=x%20y"), decoded; none when absent.
    static std::optional<std::string> formValue(const std::string& body, const std::string& name);
    /// Fetches url.
    RequestId get(const std::string& url, DoneFn onDone, FailFn onFail);
    /// Posts vars as an application/x-www-form-urlencoded body, every name and value escaped.
    RequestId postForm(const std::string& url, const Pairs& vars, DoneFn onDone, FailFn onFail);
    /// Posts body as it is, with extra request headers (a "Content-Type" among them replaces
    /// the default form type).
    RequestId postRaw(const std::string& url, std::string body, const Pairs& headers, DoneFn onDone,
                      FailFn onFail);
    /// Drops one request: its callbacks never run. Returns whether it was still waiting.
    bool cancel(RequestId id);
    /// Drops every request.
    void cancelAll();
    /// Requests whose callbacks have not run yet.
    std::size_t pendingCount() const { return requests_.size(); }

    /// Seconds allowed for connecting, and for a whole request; applied to later requests.
    void setTimeouts(double connectSec, double totalSec);

private:
    struct Request;
    RequestId start(const std::string& url, std::string body, bool post, const Pairs& headers,
                    DoneFn onDone, FailFn onFail);
    RequestId refuse(const std::string& reason, FailFn onFail);
    void frame();
    void collectFinished(std::vector<RequestId>& ready);
    void release(Request& request);

    EventLoop& loop_;
    CURLM* multi_ = nullptr;
    std::map<RequestId, std::unique_ptr<Request>> requests_;
    std::vector<RequestId> refused_;  // answered on the next frame
    RequestId lastId_ = 0;
    long connectTimeoutMs_ = 10'000;
    long totalTimeoutMs_ = 30'000;
    ListenerId frameListener_ = 0;
};

}  // namespace px
