#pragma once
// A stand-in for the game's recording server on the loopback: it keeps every record posted
// to it and answers each with a reply the test chooses. It runs on a thread of its own; the
// game reaches it through its real HTTP client.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pondrix::testing {

/// One record as the server decoded it: variable name to value.
using PostedRecord = std::map<std::string, std::string>;

/// What the server answers to one record.
struct RecordReply {
    int status = 200;
    std::string body = "OK";
};

/// The recording endpoint on 127.0.0.1 at a free port, from construction to destruction.
class RecordServer {
public:
    /// Chooses the reply to a record; called on the server's thread.
    using Replier = std::function<RecordReply(const PostedRecord&)>;

    RecordServer();
    ~RecordServer();
    RecordServer(const RecordServer&) = delete;
    RecordServer& operator=(const RecordServer&) = delete;

    /// The scheme, host and port, as the game's server setting.
    std::string url() const;
    /// Sets how records are answered from now on (by default "OK" with status 200).
    void setReplier(Replier replier);
    /// Answers every record with the same reply.
    void setReply(int status, std::string body);
    /// While held, the reply to the opening record waits (its request stays open) until
    /// releaseOpening(); other records are answered at once.
    void holdOpening();
    void releaseOpening();
    /// Every record received so far, in arrival order.
    std::vector<PostedRecord> records() const;
    /// The records received so far.
    std::size_t count() const;
    /// The records whose action was "action".
    std::size_t countAction(const std::string& action) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pondrix::testing
