#include "ServerTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <pqxx/pqxx>
#include <random>
#include <sstream>

#include "server/HttpFront.h"

namespace pondrix::server::test {

namespace {

std::string uniqueSuffix() {
    static std::atomic<int> counter{0};
    static const auto seed = std::random_device{}();
    return std::to_string(getpid()) + "_" + std::to_string(seed % 100000) + "_" +
           std::to_string(counter++);
}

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
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return fd;
}

// Whether bytes hold a whole reply: headers and as much body as Content-Length says (a
// server may keep the connection open after it).
bool replyComplete(const std::string& bytes) {
    const auto split = bytes.find("\r\n\r\n");
    if (split == std::string::npos) return false;
    std::string head = bytes.substr(0, split);
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto at = head.find("\r\ncontent-length:");
    if (at == std::string::npos) return false;
    const auto length = std::strtoull(head.c_str() + at + 17, nullptr, 10);
    return bytes.size() - (split + 4) >= length;
}

std::string dateKey(const char* format) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

}  // namespace

std::vector<std::string> engines() {
    return {"sqlite", "postgresql"};
}

bool postgresGiven() {
    const char* pg = std::getenv("PONDRIX_TEST_POSTGRES");
    return pg && std::string(pg) == "1";
}

std::string engineName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

ScratchDatabase::ScratchDatabase(const std::string& engine, const std::filesystem::path& folder)
    : engine_(engine) {
    if (engine == "sqlite") {
        address_ = "sqlite:" + (folder / "server.sqlite").string();
        return;
    }
    pgName_ = "pondrix_t_" + uniqueSuffix();
    pqxx::connection c{""};
    pqxx::nontransaction w{c};
    w.exec("CREATE DATABASE " + w.quote_name(pgName_));
    address_ = "postgresql:///" + pgName_;
}

ScratchDatabase::~ScratchDatabase() {
    if (pgName_.empty()) return;
    try {
        pqxx::connection c{""};
        pqxx::nontransaction w{c};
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
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string writeSettings(const std::filesystem::path& folder, const std::string& debugList,
                          int maxGamesPerDay, int gameMaxTime) {
    const auto path = (folder / "settings.xml").string();
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings>\n"
                        << "  <competition>\n    <enableCompetition>true</enableCompetition>\n"
                        << "    <maxGamesPerDay>" << maxGamesPerDay << "</maxGamesPerDay>\n"
                        << "    <gameMaxTime>" << gameMaxTime << "</gameMaxTime>\n"
                        << "  </competition>\n  <debugList>" << debugList << "</debugList>\n"
                        << "</settings>\n";
    return path;
}

Reply raw(int port, const std::string& bytes, int timeoutMs) {
    Reply reply;
    const int fd = connectLoopback(port);
    if (fd < 0) return reply;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server may close early (a refused body): read its answer
        sent += static_cast<std::size_t>(n);
    }
    std::string in;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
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
            if (in.find("Connection: close") != std::string::npos) {
                ::close(fd_);
                fd_ = -1;
            }
            return reply;
        }
        // A kept connection the server had closed: try once more on a fresh one.
        ::close(fd_);
        fd_ = -1;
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

InProcessServer::InProcessServer(ServerOptions options) {
    options.host = "127.0.0.1";
    options.port = 0;
    if (options.threads < 8) options.threads = 8;
    StorageOptions so;
    so.connections = options.databaseConnections;
    so.sqliteFullSync = options.sqliteFullSync;
    auto storage = openStorage(options.database, so);
    front_ = std::make_unique<HttpFront>(options);
    std::string error;
    port_ = front_->bind(error);
    if (port_ < 0) throw std::runtime_error(error);
    app_ = std::make_unique<ServerApp>(options, std::move(storage),
                                       "http://127.0.0.1:" + std::to_string(port_));
    thread_ = std::thread([this] { front_->run(*app_); });
    front_->waitUntilRunning();
}

InProcessServer::~InProcessServer() {
    front_->stop();
    thread_.join();
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
    logPath_ = std::filesystem::temp_directory_path() / ("pondrix-server-log-" + uniqueSuffix());
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        const int err = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, 2);
        ::close(out[0]);
        std::vector<std::string> args{PONDRIX_SERVER_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(out[1]);
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        char c = 0;
        if (::read(out[0], &c, 1) != 1) break;
        if (c != '\n') {
            line += c;
            continue;
        }
        const auto at = line.rfind(':');
        if (line.find("listening on") != std::string::npos && at != std::string::npos) {
            port_ = std::atoi(line.c_str() + at + 1);
            break;
        }
        line.clear();
    }
    ::close(out[0]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove(logPath_, ec);
}

void ServerProcess::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

int ServerProcess::wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid_ > 0) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            return status;
        }
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ServerProcess::log() const {
    std::ifstream in(logPath_);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string todayKey() {
    return dateKey("%Y-%m-%d");
}
std::string monthKey() {
    return dateKey("%Y-%m");
}

}  // namespace pondrix::server::test

namespace pondrix::server::test {

void EngineTest::SetUp() {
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
    configure(options);
    server_ = std::make_unique<InProcessServer>(options);
}

void EngineTest::TearDown() {
    if (!server_) return;  // skipped
    server_.reset();
    database_.reset();
    folder_.reset();
}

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
    const bool month = period.find("month") != std::string::npos;
    return post(port(), "/Pondrix/competition.php",
                "action=receive_rankings&specific_action=receive_" + period +
                    "&date_type=" + (month ? "M" : "D") + "&id_date=" + id + "%7C" + key);
}

std::string EngineTest::dataOf(const Reply& reply) {
    const auto at = reply.body.find("|data=");
    return at == std::string::npos ? "-" : reply.body.substr(at + 6);
}

}  // namespace pondrix::server::test
