/*
 * Runs HTTP transfers on one libcurl multi handle that is stepped from the loop's frame signal.
 * The get and post calls funnel into start(), which either attaches a configured easy handle or
 * passes the failure to refuse(); both ways leave an entry in requests_ under a new id. frame()
 * moves the transfers on, gathers refused and finished ids, takes each entry out of the map and
 * only then calls back. Cancelling therefore just removes the entry, since an id without one is
 * skipped.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace px {
namespace {

// A reply larger than this is a server fault, not something the game could use.
constexpr std::size_t kMaxReplyBytes = 16u << 20;

// Only s is lowered, so prefix must be given in lower case. The cast keeps bytes above 0x7F from
// reaching tolower as negative values, which is undefined behaviour.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// The size tests ask for at least one character after the scheme, which is 7 or 8 characters long.
bool webAddress(const std::string& url) {
    return (startsWithNoCase(url, "http://") && url.size() > 7) ||
           (startsWithNoCase(url, "https://") && url.size() > 8);
}

// A header name or value with a line break would let the caller's data add headers of its own.
bool safeHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos) return false;
    // A NUL is refused too, because start() hands the line over through c_str(), which would end
    // there.
    return value.find_first_of("\r\n") == std::string::npos &&
           value.find('\0') == std::string::npos;
}

}  // namespace

// State of one transfer or refusal. libcurl keeps raw pointers to it (write target, private data,
// error buffer), so it must stay at one address until its easy handle is cleaned up.
struct HttpClient::Request {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool attached = false;  // added to the multi handle
    bool tooLarge = false;
    CURLcode result = CURLE_OK;
    std::string reply;
    std::string refusal;  // set when the request never started
    char error[CURL_ERROR_SIZE] = {};
    DoneFn onDone;
    FailFn onFail;

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto* request = static_cast<Request*>(self);
        size_t n = size * count;
        // Tested before appending, so reply never grows past the limit; a body of exactly 16 MiB
        // still passes.
        if (request->reply.size() + n > kMaxReplyBytes) {
            request->tooLarge = true;
            return 0;  // makes libcurl stop the transfer with a write error
        }
        request->reply.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(EventLoop& loop) : loop_(loop) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted by libcurl: pairs with the cleanup below
    multi_ = curl_multi_init();
    if (!multi_) logLine("http: cannot create a libcurl multi handle; every request will fail");
    frameListener_ = loop_.onFrame().connect([this](double) { frame(); });
}

// The listener goes first, so no frame can reach a client being torn down. The easy handles must
// be detached before the multi handle is cleaned up, and the global cleanup comes last.
HttpClient::~HttpClient() {
    loop_.onFrame().disconnect(frameListener_);
    cancelAll();
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

RequestId HttpClient::get(const std::string& url, DoneFn onDone, FailFn onFail) {
    return start(url, {}, false, {}, std::move(onDone), std::move(onFail));
}

std::string HttpClient::escape(const std::string& text) {
    // libcurl escapes every byte but letters, digits and "-._~", so "&", "=", spaces and
    // UTF-8 text all reach the server as the caller wrote them.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

// Walks the pairs from the left and returns the first whose decoded name matches. In "a=1&b=x%20y"
// the first "&" is at 3, so the second pair starts at 4 and b gives "x y".
std::optional<std::string> HttpClient::formValue(const std::string& body, const std::string& name) {
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        // Without "=", eq is npos: the whole pair is the name and the value is empty.
        std::string key = pair.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
        for (std::string* part : {&key, &value}) {
            // Plus signs become spaces before the unescaping, so an encoded "%2B" still comes out
            // as a real plus.
            for (char& c : *part)
                if (c == '+') c = ' ';
            // The length is needed because decoded text may hold a NUL from "%00", where a plain C
            // string would end.
            int length = 0;
            char* decoded =
                curl_easy_unescape(nullptr, part->data(), static_cast<int>(part->size()), &length);
            *part = decoded ? std::string(decoded, static_cast<std::size_t>(length)) : "";
            curl_free(decoded);
        }
        if (key == name) return value;
        // For the last pair this gives size + 1, which ends the loop.
        start = end + 1;
    }
    return std::nullopt;
}

RequestId HttpClient::postForm(const std::string& url, const Pairs& vars, DoneFn onDone,
                               FailFn onFail) {
    std::string body;
    for (const auto& [name, value] : vars) {
        if (!body.empty()) body += '&';
        body += escape(name) + "=" + escape(value);
    }
    return start(url, std::move(body), true,
                 {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(onDone),
                 std::move(onFail));
}

RequestId HttpClient::postRaw(const std::string& url, std::string body, const Pairs& headers,
                              DoneFn onDone, FailFn onFail) {
    return start(url, std::move(body), true, headers, std::move(onDone), std::move(onFail));
}

// A refused request's id may stay in refused_ after this; frame() finds no entry for it and moves
// on.
bool HttpClient::cancel(RequestId id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return false;
    auto request = std::move(it->second);
    requests_.erase(it);
    release(*request);
    return true;
}

void HttpClient::cancelAll() {
    // Moved to a local map first, so requests_ is already empty while handles are closed and
    // callbacks are destroyed.
    auto requests = std::move(requests_);
    requests_.clear();
    for (auto& [id, request] : requests) release(*request);
    refused_.clear();
}

// The floor of 1 ms matters because libcurl takes 0 as "use the default", which for the total time
// means no limit. For example, 0.0004 s truncates to 0 and is raised to 1.
void HttpClient::setTimeouts(double connectSec, double totalSec) {
    connectTimeoutMs_ = std::max(1L, static_cast<long>(connectSec * 1000));
    totalTimeoutMs_ = std::max(1L, static_cast<long>(totalSec * 1000));
}

// Each failure on the way goes through refuse(), so the caller gets a usable id in every case and
// hears the reason in a frame, not during this call.
RequestId HttpClient::start(const std::string& url, std::string body, bool post,
                            const Pairs& headers, DoneFn onDone, FailFn onFail) {
    if (!webAddress(url))
        return refuse("unsupported address (only http and https)", std::move(onFail));
    if (!std::all_of(headers.begin(), headers.end(), safeHeader)) {
        return refuse("refused a request header holding a line break", std::move(onFail));
    }
    if (!multi_) return refuse("no libcurl multi handle", std::move(onFail));

    auto request = std::make_unique<Request>();
    request->id = ++lastId_;
    request->onDone = std::move(onDone);
    request->onFail = std::move(onFail);
    CURL* easy = request->easy = curl_easy_init();
    // The id taken above is dropped unused; refuse() draws a fresh one.
    if (!easy) return refuse("cannot create a libcurl handle", std::move(request->onFail));

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // libcurl follows redirects without coming back through webAddress(), so the schemes are
    // limited here for the first address and for redirect targets.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals, which affect the whole process, for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Pondrix");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    // Lets collectFinished() get from a finished easy handle back to its Request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before the copy: libcurl then copies exactly that many bytes, NULs
        // included, instead of measuring a C string. Having its own copy, it no longer needs body
        // after this call.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
        // Without this libcurl waits for a "100 Continue" before sending larger bodies.
        request->headers = curl_slist_append(request->headers, "Expect:");
    }
    for (const auto& [name, value] : headers) {
        // curl_slist_append copies the line, so the temporary may go. The list itself must outlive
        // the transfer; release() frees it.
        request->headers = curl_slist_append(request->headers, (name + ": " + value).c_str());
    }
    if (request->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        // onFail is saved before the Request goes away. attached is still false, so release()
        // closes the easy handle without trying to detach it.
        FailFn fail = std::move(request->onFail);
        release(*request);
        return refuse("cannot start the request", std::move(fail));
    }
    request->attached = true;
    RequestId id = request->id;
    // Moving the unique_ptr leaves the Request where it is, so the pointers given to libcurl stay
    // valid.
    requests_.emplace(id, std::move(request));
    return id;
}

// Files a Request without an easy handle, so cancel() and pendingCount() treat a refusal like any
// waiting request. frame() recognises it by its non-empty reason.
RequestId HttpClient::refuse(const std::string& reason, FailFn onFail) {
    auto request = std::make_unique<Request>();
    RequestId id = request->id = ++lastId_;
    request->refusal = reason;
    request->onFail = std::move(onFail);
    requests_.emplace(id, std::move(request));
    refused_.push_back(id);
    return id;
}

void HttpClient::frame() {
    // Refusals made before this frame are answered now; those made by callbacks below wait
    // for the next one.
    std::vector<RequestId> ready = std::exchange(refused_, {});
    // With only refusals waiting, libcurl is left alone. This also covers a null multi_, since
    // start() attaches nothing then.
    bool inFlight = std::any_of(requests_.begin(), requests_.end(),
                                [](const auto& entry) { return entry.second->attached; });
    if (inFlight) {
        int running = 0;
        // The zero timeout makes the poll return at once, so a frame does not wait for the
        // network.
        curl_multi_poll(multi_, nullptr, 0, 0, nullptr);
        curl_multi_perform(multi_, &running);
        collectFinished(ready);
    }

    for (RequestId id : ready) {
        // A callback that ran before may have cancelled this request.
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        // Taken out before its callback runs, so the callback may start or cancel other requests,
        // and cancelling its own id just returns false.
        std::unique_ptr<Request> request = std::move(it->second);
        requests_.erase(it);

        if (!request->refusal.empty()) {
            if (request->onFail) request->onFail(request->refusal);
            continue;
        }
        long status = 0;
        curl_easy_getinfo(request->easy, CURLINFO_RESPONSE_CODE, &status);
        CURLcode result = request->result;
        bool tooLarge = request->tooLarge;
        // The buffer stays empty when libcurl has no detailed message; the general text for the
        // result code is used then.
        std::string error = request->error[0] ? request->error : curl_easy_strerror(result);
        HttpResponse response{status, std::move(request->reply)};
        DoneFn onDone = std::move(request->onDone);
        FailFn onFail = std::move(request->onFail);
        // Everything the callbacks need has been copied or moved out by now, because this closes
        // the easy handle.
        release(*request);

        // The size limit shows up as a write error, so tooLarge picks the clearer reason. A 404 is
        // a completed transfer to libcurl and fails only at the status test.
        if (result != CURLE_OK) {
            if (onFail) onFail(tooLarge ? "reply larger than 16 MiB" : error);
        } else if (status < 200 || status >= 300) {
            if (onFail) onFail("HTTP status " + std::to_string(status));
        } else if (onDone) {
            onDone(response);
        }
    }
}

// Detaches finished transfers and adds their ids behind the refusals already in ready. It runs no
// callbacks; frame() does that afterwards.
void HttpClient::collectFinished(std::vector<RequestId>& ready) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        // Read before the removal, because curl_multi_remove_handle invalidates the message.
        request->result = message->data.result;
        curl_multi_remove_handle(multi_, request->easy);
        request->attached = false;
        ready.push_back(request->id);
    }
}

// Detaches before closing, as libcurl requires, and frees the header list only after the handle
// that used it. The cleared fields make a second call harmless; the Request itself stays with its
// owner.
void HttpClient::release(Request& request) {
    if (request.attached) curl_multi_remove_handle(multi_, request.easy);
    request.attached = false;
    if (request.easy) curl_easy_cleanup(request.easy);
    request.easy = nullptr;
    curl_slist_free_all(request.headers);
    request.headers = nullptr;
}

}  // namespace px
