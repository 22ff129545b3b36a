#pragma once
// A fixed set of database connections that request threads borrow one at a time.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace pondrix::server {

/// Owns the connections; a Lease hands one to a thread and gives it back when it ends.
template <class Connection>
class ConnectionPool {
public:
    /// A borrowed connection, returned to the pool at the end of its scope. The pool must
    /// outlive it.
    class Lease {
    public:
        Lease(ConnectionPool& pool, Connection* c) : pool_(pool), c_(c) {}
        ~Lease() { pool_.giveBack(c_); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() const { return c_; }
        Connection& operator*() const { return *c_; }

    private:
        ConnectionPool& pool_;
        Connection* c_;
    };

    /// Adds a connection to the pool.
    void add(std::unique_ptr<Connection> c) {
        std::lock_guard lock(mutex_);
        idle_.push_back(c.get());
        all_.push_back(std::move(c));
    }
    /// Waits for an idle connection and borrows it.
    Lease lease() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return !idle_.empty(); });
        Connection* c = idle_.back();
        idle_.pop_back();
        return Lease(*this, c);
    }

private:
    void giveBack(Connection* c) {
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(c);
        }
        freed_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> all_;
    std::vector<Connection*> idle_;
};

}  // namespace pondrix::server
