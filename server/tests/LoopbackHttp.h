#pragma once
// Plain HTTP/1.1 over loopback for the server tests: whole requests as bytes, replies read
// as far as their Content-Length, no library in between.

#include <string>

namespace pondrix::server::test {

/// One reply as the client sees it.
struct Reply {
    /// The status (0 when the connection failed) and the body.
    int status = 0;
    std::string body;
};

/// POSTs a form body (application/x-www-form-urlencoded) to 127.0.0.1:port.
Reply post(int port, const std::string& path, const std::string& body,
           const std::string& contentType = "application/x-www-form-urlencoded");
/// GETs a target (path and query) from 127.0.0.1:port.
Reply get(int port, const std::string& target);
/// Sends raw bytes to 127.0.0.1:port and returns what came back until the server closed or
/// timeoutMs passed; the status is parsed from the first line.
Reply raw(int port, const std::string& bytes, int timeoutMs = 3000);

/// One kept-alive connection to 127.0.0.1:port for many requests in a row; it connects
/// again after the server closed it.
class KeptConnection {
public:
    /// Connects on first use.
    explicit KeptConnection(int port) : port_(port) {}
    ~KeptConnection();
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;
    /// POSTs a form body; status 0 when the exchange failed.
    Reply post(const std::string& path, const std::string& body);

private:
    int port_;
    int fd_ = -1;
};

}  // namespace pondrix::server::test
