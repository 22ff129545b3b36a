// The program itself: its command line, its clock, reading the settings again on SIGHUP and
// stopping cleanly on SIGTERM with the requests in flight finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <future>

#include "ServerProcess.h"
#include "ServerTestSupport.h"
#include "server/ServerClock.h"

namespace pondrix::server::test {
namespace {

// Only the data folder and the address are given; the database and the support folder must be
// derived from the folder. Port 0 is a valid value and asks the system for a free port.
TEST(ServerCommandLine, FillsTheDefaultsFromTheDataFolder) {
    ServerOptions o;
    std::string message;
    const char* argv[] = {"pondrix-server", "--data-dir", "/srv/pondrix", "--listen", "0.0.0.0:0"};
    ASSERT_EQ(parseCommandLine(5, argv, o, message), CommandLineResult::Run) << message;
    EXPECT_EQ(o.database, "sqlite:/srv/pondrix/server.sqlite");
    EXPECT_EQ(o.supportDir, "/srv/pondrix/user_debug");
    EXPECT_EQ(o.host, "0.0.0.0");
    EXPECT_EQ(o.port, 0);
    EXPECT_NE(o.settingsPath.find("server/settings.xml"), std::string::npos);
}

// Each row breaks one option: a missing port or one above 65535, an unknown database kind, a date
// that does not exist, a time with a space instead of the T, a public URL with a query, an option
// without its value. All must be answered with the usage text.
TEST(ServerCommandLine, RefusesBadValuesWithAReason) {
    const std::vector<std::vector<const char*>> bad = {
        {"--listen", "127.0.0.1"},
        {"--listen", "127.0.0.1:70000"},
        {"--db", "mysql://x"},
        {"--clock", "2016-02-30T10:00:00"},
        {"--clock", "2016-03-01 10:00"},
        {"--public-url", "http://x/?a=b"},
        {"--public-url", "ftp://x"},
        {"--threads", "1"},
        {"--rate-per-second", "-1"},
        {"--sqlite-sync", "off"},
        {"--nonsense", "1"},
        {"--db"},
    };
    for (const auto& args : bad) {
        // The parser expects the program name first, as main receives it, so the options start at
        // index 1.
        std::vector<const char*> argv{"pondrix-server"};
        argv.insert(argv.end(), args.begin(), args.end());
        ServerOptions o;
        std::string message;
        EXPECT_EQ(parseCommandLine(static_cast<int>(argv.size()), argv.data(), o, message),
                  CommandLineResult::Error)
            << args[0];
        EXPECT_NE(message.find("usage:"), std::string::npos);
    }
}

// The clock starts one second before midnight and runs on, so by the time it is read it may have
// passed into 2016-03-01; either stamp is right.
TEST(ServerClockTest, StartsAtTheGivenLocalTimeAndRunsOn) {
    const auto start = ServerClock::parse("2016-02-29T23:59:59");
    ASSERT_TRUE(start);
    const ServerClock clock(*start);
    const CalendarTime now = clock.now();
    EXPECT_TRUE(now.replyStamp() == "2016-02-29-23-59-59" ||
                now.replyStamp() == "2016-03-01-00-00-00")
        << now.replyStamp();
    EXPECT_EQ(start->dayBefore().dayKey(), "2016-02-28");
    // The day before has to cross the end of a year here, and a leap day in the next line.
    EXPECT_EQ(ServerClock::parse("2017-01-01T00:00:00")->dayBefore().dayKey(), "2016-12-31");
    EXPECT_EQ(ServerClock::parse("2016-03-01T00:00:00")->dayBefore().dayKey(), "2016-02-29");
    // 2017 has no 29 February, and hour 24 is not taken as the midnight of the next day.
    EXPECT_FALSE(ServerClock::parse("2017-02-29T00:00:00"));
    EXPECT_FALSE(ServerClock::parse("2016-03-01T24:00:00"));
}

TEST(ServerProgram, AnswersInTheTimeZoneTzNames) {
    TempFolder folder;
    // Twelve hours ahead of UTC it is already the next day when it is noon in London.
    setenv("TZ", "Pacific/Auckland", 1);
    // The child inherits the environment at the fork inside the constructor, so TZ must be set
    // before this line and can be removed right after it without affecting the server.
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()});
    unsetenv("TZ");
    ASSERT_GT(server.port(), 0) << server.log();
    const Reply r = post(server.port(), "/Pondrix/competition.php", "action=get_date");
    const std::time_t t = std::time(nullptr) + 13 * 3600;  // NZ is UTC+12 or UTC+13
    std::tm nz{};
    // Formatting the shifted time as UTC gives the date in New Zealand without depending on this
    // process's own time zone. One hour less gives the date at UTC+12, and either one is accepted,
    // so daylight saving need not be worked out.
    gmtime_r(&t, &nz);
    char plus13[16], plus12[16];
    std::strftime(plus13, sizeof plus13, "%Y-%m-%d", &nz);
    const std::time_t t12 = t - 3600;
    gmtime_r(&t12, &nz);
    std::strftime(plus12, sizeof plus12, "%Y-%m-%d", &nz);
    const std::string date = r.body.substr(r.body.find("date=") + 5, 10);
    EXPECT_TRUE(date == plus13 || date == plus12) << r.body;
}

// Starts with an empty support list, adds the player while the server runs, then breaks the file.
// The upload status shows which settings are in force: 403 before the change, 200 after it and
// still 200 with the broken file.
TEST(ServerProgram, ReadsTheSettingsAgainOnSighupAndKeepsThemWhenBroken) {
    TempFolder folder;
    const std::string settings = writeSettings(folder.path(), "");
    ServerProcess server(
        {"--listen", "127.0.0.1:0", "--data-dir", folder.path().string(), "--settings", settings});
    ASSERT_GT(server.port(), 0) << server.log();
    const std::string up = "/Pondrix/user_debug/data_upload.php?filename=debug_7supportcase.xml";
    EXPECT_EQ(post(server.port(), up, "<update/>", "application/octet-stream").status, 403);
    writeSettings(folder.path(), "7supportcase");
    server.signal(SIGHUP);
    Reply r;
    // A signal is handled at some later moment, so the upload is tried again every 20 ms, up to a
    // hundred times, instead of once after a fixed sleep.
    for (int i = 0; i < 100 && r.status != 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r = post(server.port(), up, "<update/>", "application/octet-stream");
    }
    EXPECT_EQ(r.status, 200);
    // The temporary stream is closed at the end of this statement, so the broken text is in the
    // file before the signal goes out.
    std::ofstream(settings) << "<settings><debugList>";  // broken: the old settings stay
    server.signal(SIGHUP);
    // Keeping the old settings changes nothing that could be polled for, so this step has to wait
    // a fixed time.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(post(server.port(), up, "<update/>", "application/octet-stream").status, 200);
    // The file on disk is broken by now, so finding the player here shows that the server sends
    // the text it kept rather than reading the file for each request.
    EXPECT_NE(get(server.port(), "/settings.xml").body.find("7supportcase"), std::string::npos);
    EXPECT_NE(server.log().find("kept the old settings"), std::string::npos);
}

TEST(ServerProgram, StopsOnSigtermAfterFinishingARequestInFlight) {
    TempFolder folder;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()});
    ASSERT_GT(server.port(), 0) << server.log();
    // A request whose body is still arriving when the signal comes.
    const std::string body = "action=get_date";
    auto inFlight = std::async(std::launch::async, [&] {
        return raw(server.port(),
                   "POST /Pondrix/competition.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n" + body);
    });
    // Nothing orders this signal against the request in the other thread. It may arrive before the
    // connection is taken, which is why status 0 is accepted below as well as 200.
    server.signal(SIGTERM);
    const Reply r = inFlight.get();
    const int status = server.wait(10000);
    ASSERT_NE(status, -1) << "still running";
    // A process killed by SIGTERM's default action would not count as exited, so this proves that
    // the server handled the signal and returned by itself.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(r.status == 200 || r.status == 0) << r.status;  // answered, or never taken
    const std::string log = server.log();
    EXPECT_NE(log.find("stopping: finishing the requests in flight"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped"), std::string::npos);
}

TEST(ServerProgram, LogsOneLinePerRequest) {
    TempFolder folder;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()});
    ASSERT_GT(server.port(), 0);
    post(server.port(), "/Pondrix/competition.php", "action=get_date");
    get(server.port(), "/nowhere%0Aforged");
    // The log is read only after the program has ended, when both request lines have been written.
    server.signal(SIGTERM);
    server.wait(10000);
    const std::string log = server.log();
    EXPECT_NE(log.find("POST /Pondrix/competition.php 200 "), std::string::npos) << log;
    // The encoded line feed appears in the log as the four characters \x0a, so a path cannot start
    // a log line of its own.
    EXPECT_NE(log.find("GET /nowhere\\x0aforged 404 "), std::string::npos) << log;
}

// A folder cannot be created under /proc, so opening the database fails. The server must end
// before its "listening on" line, which leaves port() at -1.
TEST(ServerProgram, RefusesADatabaseItCannotOpen) {
    TempFolder folder;
    ServerProcess server({"--listen", "127.0.0.1:0", "--db", "sqlite:/proc/nope/x.sqlite"});
    EXPECT_EQ(server.port(), -1);
    const int status = server.wait(10000);
    // Status 1 is the server's own refusal; 127 would mean that the binary could not be started.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(server.log().find("cannot open"), std::string::npos) << server.log();
}

}  // namespace
}  // namespace pondrix::server::test
