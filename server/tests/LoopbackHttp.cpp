/*
 * Talks HTTP/1.1 to a server on this machine through bare sockets, so tests can send malformed
 * bytes as easily as valid requests. One-off requests all go through raw, which opens a
 * connection, sends, reads until the reply is complete or time runs out, and closes.
 * KeptConnection holds its socket between calls and reconnects when needed. Failures are not
 * thrown but show as status 0.
 */
#include "LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>

namespace pondrix::server::test {

namespace {

// Returns a connected socket that the caller must close, or -1 with nothing left open.
int connectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    int yes = 1;
    // Sends small requests at once instead of holding them back to be merged with later data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

// Whether bytes hold a whole reply: headers and as much body as Content-Length says (a
// server may keep the connection open after it).
bool replyComplete(const std::string& bytes) {
    const auto split = bytes.find("\r\n\r\n");
    if (split == std::string::npos) return false;
    std::string head = bytes.substr(0, split);
    // Header names may come in any case, so the search runs on a lowered copy of the headers; the
    // body is left alone.
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The leading line break ties the match to the start of a header line. The pattern is 17
    // characters long, which is the offset to the number below.
    const auto at = head.find("\r\ncontent-length:");
    // Without a length the end can't be known from the bytes, so raw reads on until the server
    // closes or time runs out.
    if (at == std::string::npos) return false;
    const auto length = std::strtoull(head.c_str() + at + 17, nullptr, 10);
    return bytes.size() - (split + 4) >= length;
}

}  // namespace

Reply raw(int port, const std::string& bytes, int timeoutMs) {
    Reply reply;
    const int fd = connectLoopback(port);
    if (fd < 0) return reply;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of a SIGPIPE that would end the test program.
        const auto n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server may close early (a refused body): read its answer
        sent += static_cast<std::size_t>(n);
    }
    std::string in;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Worked out anew each round, so a server that sends in small pieces can't stretch the
        // wait beyond timeoutMs.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buf[65536];
        const auto n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
        if (replyComplete(in)) break;
    }
    ::close(fd);
    // "HTTP/1.1 " is 9 characters, so the code sits at 9 to 11 and at least 12 bytes are needed.
    // Anything else leaves the status 0.
    if (in.rfind("HTTP/1.1 ", 0) == 0 && in.size() >= 12) reply.status = std::atoi(in.c_str() + 9);
    const auto split = in.find("\r\n\r\n");
    if (split != std::string::npos) reply.body = in.substr(split + 4);
    return reply;
}

KeptConnection::~KeptConnection() {
    if (fd_ >= 0) ::close(fd_);
}

Reply KeptConnection::post(const std::string& path, const std::string& body) {
    Reply reply;
    // The second attempt is for a connection that gave nothing back; it starts on a new socket.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (fd_ < 0) fd_ = connectLoopback(port_);
        if (fd_ < 0) return reply;
        const std::string bytes = "POST " + path +
                                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                  "application/x-www-form-urlencoded\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + body;
        bool sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(bytes.size());
        std::string in;
        while (sent && !replyComplete(in)) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0) break;
            char buf[65536];
            const auto n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<std::size_t>(n));
        }
        if (replyComplete(in)) {
            reply.status = std::atoi(in.c_str() + 9);
            reply.body = in.substr(in.find("\r\n\r\n") + 4);
            // The server has announced that it will close, so the next call must connect again.
            if (in.find("Connection: close") != std::string::npos) {
                ::close(fd_);
                fd_ = -1;
            }
            return reply;
        }
        // A kept connection the server had closed: try once more on a fresh one.
        ::close(fd_);
        fd_ = -1;
        // Once part of a reply has arrived the server has seen the request, so it is not sent
        // again and the status stays 0.
        if (!in.empty()) return reply;
    }
    return reply;
}

Reply post(int port, const std::string& path, const std::string& body,
           const std::string& contentType) {
    return raw(port,
               "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                   "Content-Type: " + contentType +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
               10000);
}

Reply get(int port, const std::string& target) {
    return raw(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
               10000);
}

}  // namespace pondrix::server::test
