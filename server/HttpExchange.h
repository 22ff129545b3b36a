#pragma once
// A request and its reply as the server's desks see them, free of any HTTP library.

#include <string>
#include <utility>
#include <vector>

namespace pondrix::server {

/// One request, as it came off the wire.
struct HttpRequest {
    /// The method in capitals, the decoded path, and the raw target (path and query).
    std::string method, path, target;
    /// The raw query text after "?", undecoded.
    std::string query;
    /// The body bytes.
    std::string body;
    /// The client's address (the proxy's client when the proxy is trusted).
    std::string peer;
};

/// One reply.
struct HttpReply {
    /// The status code.
    int status = 200;
    /// The content type of the body.
    std::string contentType = "text/plain; charset=utf-8";
    /// The body bytes.
    std::string body;
    /// Further headers.
    std::vector<std::pair<std::string, std::string>> headers;

    /// A plain-text error reply whose body says why.
    static HttpReply error(int status, std::string reason) {
        HttpReply r;
        r.status = status;
        r.body = std::move(reason) + "\n";
        return r;
    }
    /// A plain-text reply of 200.
    static HttpReply text(std::string body) {
        HttpReply r;
        r.body = std::move(body);
        return r;
    }
};

}  // namespace pondrix::server
