/*
 * Builds the surroundings of a server test and clears them away again: a temporary folder, an
 * empty database, a settings file, and a server on its own thread behind a free loopback port.
 * EngineTest::SetUp makes them in that order and TearDown releases them in reverse, because the
 * server uses the database and an SQLite file lies inside the folder. In between, record and
 * rankings reach the server through form posts over HTTP, and dataOf cuts the payload out of a
 * reply.
 */
#include "ServerTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>
#include <random>

#include "server/HttpFront.h"

namespace pondrix::server::test {

// The process id and the random seed set processes apart, the atomic counter sets calls apart,
// also from several threads. Process 4711 with seed 1234567 gets "4711_34567_0", then
// "4711_34567_1".
std::string uniqueSuffix() {
    static std::atomic<int> counter{0};
    static const auto seed = std::random_device{}();
    return std::to_string(getpid()) + "_" + std::to_string(seed % 100000) + "_" +
           std::to_string(counter++);
}

std::vector<std::string> engines() {
    return {"sqlite", "postgresql"};
}

bool postgresGiven() {
    const char* pg = std::getenv("PONDRIX_TEST_POSTGRES");
    return pg && std::string(pg) == "1";
}

// gtest takes only letters, digits and underscores in a parameter's name, which the engine names
// satisfy as they are.
std::string engineName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

ScratchDatabase::ScratchDatabase(const std::string& engine, const std::filesystem::path& folder)
    : engine_(engine) {
    if (engine == "sqlite") {
        address_ = "sqlite:" + (folder / "server.sqlite").string();
        return;
    }
    // Stays empty for SQLite, which is how the destructor knows that there is nothing to drop.
    pgName_ = "pondrix_t_" + uniqueSuffix();
    pqxx::connection c{""};
    // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block, so both run
    // without one.
    pqxx::nontransaction w{c};
    w.exec("CREATE DATABASE " + w.quote_name(pgName_));
    address_ = "postgresql:///" + pgName_;
}

ScratchDatabase::~ScratchDatabase() {
    if (pgName_.empty()) return;
    // An exception must not leave a destructor, so a failed drop is turned into a test failure.
    try {
        pqxx::connection c{""};
        pqxx::nontransaction w{c};
        // FORCE ends sessions still connected to the database, which would otherwise make the drop
        // fail.
        w.exec("DROP DATABASE IF EXISTS " + w.quote_name(pgName_) + " WITH (FORCE)");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "cannot drop " << pgName_ << ": " << e.what();
    }
}

TempFolder::TempFolder() {
    path_ = std::filesystem::temp_directory_path() / ("pondrix-server-test-" + uniqueSuffix());
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing out of the destructor; the
    // code is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string writeSettings(const std::filesystem::path& folder, const std::string& debugList,
                          int maxGamesPerDay, int gameMaxTime) {
    const auto path = (folder / "settings.xml").string();
    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // path is returned. debugList goes in unescaped and has to be valid XML text.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings>\n"
                        << "  <competition>\n    <enableCompetition>true</enableCompetition>\n"
                        << "    <maxGamesPerDay>" << maxGamesPerDay << "</maxGamesPerDay>\n"
                        << "    <gameMaxTime>" << gameMaxTime << "</gameMaxTime>\n"
                        << "  </competition>\n  <debugList>" << debugList << "</debugList>\n"
                        << "</settings>\n";
    return path;
}

InProcessServer::InProcessServer(ServerOptions options) {
    options.host = "127.0.0.1";
    // Port 0 lets the system pick a free one, so servers of parallel tests do not collide.
    options.port = 0;
    if (options.threads < 8) options.threads = 8;
    StorageOptions so;
    so.connections = options.databaseConnections;
    so.sqliteFullSync = options.sqliteFullSync;
    auto storage = openStorage(options.database, so);
    front_ = std::make_unique<HttpFront>(options);
    std::string error;
    // Binding comes before the app is made, because the app is given its own address and the port
    // is known only now.
    port_ = front_->bind(error);
    if (port_ < 0) throw std::runtime_error(error);
    app_ = std::make_unique<ServerApp>(options, std::move(storage),
                                       "http://127.0.0.1:" + std::to_string(port_));
    // The thread uses both front_ and app_, so it starts after they are set.
    thread_ = std::thread([this] { front_->run(*app_); });
    front_->waitUntilRunning();
}

InProcessServer::~InProcessServer() {
    // The stop has to precede the join, which waits for run to return. The app and the front are
    // destroyed after that, when no thread uses them.
    front_->stop();
    thread_.join();
}

}  // namespace pondrix::server::test

namespace pondrix::server::test {

void EngineTest::SetUp() {
    // The skip returns from SetUp with server_ still null, and TearDown checks for that.
    SKIP_WITHOUT_ENGINE(GetParam());
    folder_ = std::make_unique<TempFolder>();
    database_ = std::make_unique<ScratchDatabase>(GetParam(), folder_->path());
    ServerOptions options;
    options.database = database_->address();
    options.dataDir = folder_->path().string();
    options.supportDir = (folder_->path() / "user_debug").string();
    options.settingsPath =
        writeSettings(folder_->path(), std::string("x,") + kSupportPlayer + ",y");
    options.ratePerSecond = 0;
    options.sqliteFullSync = false;
    options.clock = ServerClock::parse(kClock);
    // Runs after the defaults are set and before the server takes the options, so a derived test
    // can replace any of them.
    configure(options);
    server_ = std::make_unique<InProcessServer>(options);
}

void EngineTest::TearDown() {
    if (!server_) return;  // skipped
    server_.reset();
    database_.reset();
    folder_.reset();
}

// %7C is the encoded "|". An empty monthKey is cut from the day, so "2016-03-01" gives "2016-03".
// The id and name are put in as given, so a caller encodes special characters itself.
Reply EngineTest::record(const std::string& id, const std::string& name, long long day,
                         long long month, const std::string& dayKey, const std::string& monthKey) {
    const std::string mk = monthKey.empty() ? dayKey.substr(0, 7) : monthKey;
    return post(port(), "/Pondrix/competition.php",
                "action=record&id_date=" + id + "%7C" + dayKey + "&id_month=" + id + "%7C" + mk +
                    "&name=" + name + "&score_date=" + std::to_string(day) +
                    "&score_month=" + std::to_string(month));
}

Reply EngineTest::rankings(const std::string& id, const std::string& period,
                           const std::string& key) {
    // Any period containing "month" is sent with type M, all others with D; the key travels in
    // id_date either way.
    const bool month = period.find("month") != std::string::npos;
    return post(port(), "/Pondrix/competition.php",
                "action=receive_rankings&specific_action=receive_" + period +
                    "&date_type=" + (month ? "M" : "D") + "&id_date=" + id + "%7C" + key);
}

// The 6 is the length of "|data=". A reply with an empty data part gives "", which stays distinct
// from the "-" of a reply without one.
std::string EngineTest::dataOf(const Reply& reply) {
    const auto at = reply.body.find("|data=");
    return at == std::string::npos ? "-" : reply.body.substr(at + 6);
}

}  // namespace pondrix::server::test
