#pragma once
// A ranking server on a loopback port for the competition's tests: it answers the three
// requests of the competition endpoint in their reply forms, from a date and a ranking the
// test sets, and keeps every request it received. Or it answers with a fixed text.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/EventLoop.h"

namespace pondrix::testing {

/// The stub server; it listens from construction to destruction.
class RankingStub {
public:
    using Variables = std::map<std::string, std::string>;

    RankingStub() {
        server_.Post("/Pondrix/competition.php", [this](const httplib::Request& req,
                                                        httplib::Response& res) {
            std::lock_guard lock(mutex_);
            Variables vars;
            for (const auto& [name, value] : req.params) vars[name] = value;
            requests_.push_back(vars);
            res.set_content(fixedReply_.empty() ? answer(vars) : fixedReply_, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RankingStub() {
        server_.stop();
        thread_.join();
    }

    /// Scheme and host of the stub.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// The date field every reply carries, as six numbers.
    void setDate(std::string date) {
        std::lock_guard lock(mutex_);
        date_ = std::move(date);
    }
    /// The text after "|data=" of every rankings reply.
    void setData(std::string data) {
        std::lock_guard lock(mutex_);
        data_ = std::move(data);
    }
    /// Every reply is this text instead (empty: the normal replies).
    void setFixedReply(std::string reply) {
        std::lock_guard lock(mutex_);
        fixedReply_ = std::move(reply);
    }
    /// The requests received so far.
    std::vector<Variables> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// Runs frames of loop in real time until done() holds (at most five seconds).
    static bool pump(px::EventLoop& loop, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            loop.advance(16);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    std::string answer(const Variables& vars) const {
        const std::string action = vars.count("action") ? vars.at("action") : "";
        if (action == "receive_rankings") {
            return "action=" + vars.at("specific_action") + "|date=" + date_ + "|data=" + data_;
        }
        return "action=" + action + "|date=" + date_;
    }

    mutable std::mutex mutex_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::string date_ = "2017-01-31-12-00-00";
    std::string data_;
    std::string fixedReply_;
    std::vector<Variables> requests_;
};

}  // namespace pondrix::testing
