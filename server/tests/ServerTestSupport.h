#pragma once
// What the server tests share: the storage engines to run against, a fresh database per
// test, the server in this process or as its own program, and plain HTTP over loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttp.h"
#include "server/HttpFront.h"
#include "server/ServerApp.h"

namespace pondrix::server::test {

/// The engines under test: "sqlite" and "postgresql".
std::vector<std::string> engines();
/// Whether a PostgreSQL cluster is given (PONDRIX_TEST_POSTGRES=1, set by
/// scripts/with-postgres, which scripts/test always uses); without one the PostgreSQL cases
/// skip, saying so.
bool postgresGiven();

/// Skips the current test when it wants PostgreSQL and no cluster is given.
#define SKIP_WITHOUT_ENGINE(engine)                                            \
    if ((engine) == "postgresql" && !::pondrix::server::test::postgresGiven()) \
    GTEST_SKIP() << "no PostgreSQL cluster given: run under scripts/with-postgres"
/// The name gtest shows for an engine parameter.
std::string engineName(const testing::TestParamInfo<std::string>& info);

/// A fresh, empty database of one engine, removed with the object.
class ScratchDatabase {
public:
    /// Makes the database in folder (SQLite) or on the cluster (PostgreSQL).
    ScratchDatabase(const std::string& engine, const std::filesystem::path& folder);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    /// The --db address of the database.
    const std::string& address() const { return address_; }

private:
    std::string engine_, address_, pgName_;
};

/// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    /// The folder.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A text unique to this process and call, for names of scratch folders and databases.
std::string uniqueSuffix();

/// Writes a settings file; debugList holds the given text.
std::string writeSettings(const std::filesystem::path& folder, const std::string& debugList,
                          int maxGamesPerDay = 5, int gameMaxTime = 300);

/// The whole server running in this process on a free loopback port.
class InProcessServer {
public:
    /// Serves a database with the given options (port and defaults filled in here).
    explicit InProcessServer(ServerOptions options);
    ~InProcessServer();
    InProcessServer(const InProcessServer&) = delete;
    InProcessServer& operator=(const InProcessServer&) = delete;

    /// The bound port.
    int port() const { return port_; }
    /// The app, to look into its storage.
    ServerApp& app() { return *app_; }

private:
    std::unique_ptr<HttpFront> front_;
    std::unique_ptr<ServerApp> app_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace pondrix::server::test

namespace pondrix::server::test {

/// A server in this process over a fresh database of the parameter's engine, with a
/// settings file whose debugList names kSupportPlayer.
class EngineTest : public testing::TestWithParam<std::string> {
public:
    /// The player the served debugList names.
    static constexpr const char* kSupportPlayer = "7supportcase";
    /// The server's local time at start, and its day and the day before as keys.
    static constexpr const char* kClock = "2016-03-01T10:00:00";
    static constexpr const char* kToday = "2016-03-01";
    static constexpr const char* kYesterday = "2016-02-29";

protected:
    void SetUp() override;
    void TearDown() override;
    /// Changes the options before the server starts.
    virtual void configure(ServerOptions&) {}

    /// Posts a competition record; returns the reply.
    Reply record(const std::string& id, const std::string& name, long long day, long long month,
                 const std::string& dayKey = kToday, const std::string& monthKey = "");
    /// Asks for a period's rankings as player id.
    Reply rankings(const std::string& id, const std::string& period, const std::string& key);
    /// The data part of a rankings reply, or "-" when it has none.
    static std::string dataOf(const Reply& reply);

    int port() const { return server_->port(); }
    ServerApp& app() { return server_->app(); }

    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<ScratchDatabase> database_;
    std::unique_ptr<InProcessServer> server_;
};

}  // namespace pondrix::server::test
