/*
 * Answers the game's posts from a loopback HTTP server running beside the test. A handler stores
 * the record, waits if it is a held opening one, then asks the current replier for the answer. The
 * test's calls and the handlers meet in Impl, whose mutex guards the records, the replier and the
 * two flags behind the condition variable.
 */
#include "tests/support/RecordServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pondrix::testing {

struct RecordServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool hold = false;
    bool stopping = false;
    Replier replier;
    std::vector<PostedRecord> records;
};

RecordServer::RecordServer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.server.Post("/Pondrix/recordDatabase.php",
                  [&s](const httplib::Request& req, httplib::Response& res) {
                      PostedRecord record;
                      for (const auto& [name, value] : req.params) record[name] = value;
                      std::unique_lock lock(s.mutex);
                      // Stored before any waiting, so a test can see a held opening record in
                      // records() while its request is still open.
                      s.records.push_back(record);
                      const auto action = record.find("action");
                      // An opening record is known by the action "undefined"; others skip the
                      // wait.
                      if (action != record.end() && action->second == "undefined")
                          s.released.wait(lock, [&s] { return !s.hold || s.stopping; });
                      // Copied under the lock and called without it, so a replier may itself call
                      // records() or setReplier() without a deadlock, and a slow one does not
                      // block the test.
                      Replier replier = s.replier;
                      lock.unlock();
                      RecordReply reply = replier ? replier(record) : RecordReply{};
                      res.status = reply.status;
                      res.set_content(reply.body, "text/plain");
                  });
    // Binding before the thread starts settles the port, so url() is right as soon as the
    // constructor returns.
    s.port = s.server.bind_to_any_port("127.0.0.1");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    while (!s.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RecordServer::~RecordServer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Wakes a handler still held by holdOpening(); otherwise the server could not finish its
        // requests and the join below would never return.
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

std::string RecordServer::url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void RecordServer::setReplier(Replier replier) {
    std::lock_guard lock(impl_->mutex);
    impl_->replier = std::move(replier);
}

void RecordServer::setReply(int status, std::string body) {
    setReplier([status, body = std::move(body)](const PostedRecord&) {
        return RecordReply{status, body};
    });
}

void RecordServer::holdOpening() {
    std::lock_guard lock(impl_->mutex);
    impl_->hold = true;
}

void RecordServer::releaseOpening() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->hold = false;
    }
    impl_->released.notify_all();
}

std::vector<PostedRecord> RecordServer::records() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records;
}

std::size_t RecordServer::count() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records.size();
}

std::size_t RecordServer::countAction(const std::string& action) const {
    std::lock_guard lock(impl_->mutex);
    std::size_t n = 0;
    for (const PostedRecord& r : impl_->records) {
        // A record without an action is counted for no value, not even an empty one.
        auto it = r.find("action");
        if (it != r.end() && it->second == action) ++n;
    }
    return n;
}

}  // namespace pondrix::testing
