/*
 * Turns the command line into a ServerOptions, one option and its value at a time, then fills in
 * the paths that were left empty. An option's name is checked against a list before its value is
 * taken, and a branch for that name checks and stores the value. The first fault ends the parsing,
 * and options stored before it stay in the struct. The path defaults wait until the loop is over
 * because some build on the data folder, which may be given last.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "server/ServerClock.h"

namespace pondrix::server {

namespace {

const char* kUsage =
    "usage: pondrix-server [options]\n"
    "  --listen HOST:PORT       where to listen (default 127.0.0.1:8642; port 0 picks one)\n"
    "  --db sqlite:PATH | postgresql://...\n"
    "                           the database (default sqlite:<data dir>/server.sqlite)\n"
    "  --data-dir DIR           the game's data folder (default $XDG_DATA_HOME/pondrix)\n"
    "  --settings FILE          the remote settings document (default server/settings.xml)\n"
    "  --support-dir DIR        uploaded support files (default <data dir>/user_debug)\n"
    "  --public-url URL         the address players reach the server at (upload replies)\n"
    "  --clock YYYY-MM-DDTHH:MM:SS  the local time at start, running on (TZ: time zone)\n"
    "  --threads N              worker threads, one per open connection (default 64)\n"
    "  --db-connections N       database connections (default 8)\n"
    "  --rate-burst N           requests an address may send at once (default 60)\n"
    "  --rate-per-second R      requests an address may send steadily (default 10; 0: off)\n"
    "  --trusted-proxy ADDR     take the client address from X-Forwarded-For when the\n"
    "                           request comes from ADDR\n"
    "  --sqlite-sync full|normal  how SQLite commits reach the disk (default full)\n"
    "signals: SIGTERM/SIGINT stop after the requests in flight; SIGHUP reads the settings\n"
    "file again\n";

// from_chars takes no leading blank or plus sign, and the whole text must be used, so 80x and +80
// are refused. The result is written only on success, so a refused value leaves out as it was.
bool wholeNumber(std::string_view s, long long low, long long high, long long& out) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < low || v > high)
        return false;
    out = v;
    return true;
}

bool decimal(const std::string& s, double low, double high, double& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The range is tested as a negated "inside" because strtod also reads nan. Each comparison
    // with nan is false, so this form refuses it, where v < low || v > high would let it through.
    // Forms such as 1e3 are accepted.
    if (s.empty() || end != s.c_str() + s.size() || !(v >= low && v <= high)) return false;
    out = v;
    return true;
}

// A variable that is set but empty counts as unset. With neither XDG_DATA_HOME nor HOME, the
// folder is relative to the working directory.
std::string gameDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/pondrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pondrix";
    return "pondrix-data";
}

// The shipped settings beside the build: build/../server/settings.xml, else the source tree.
std::string shippedSettings() {
    // The error_code overloads report failure without throwing, so an unreadable link or a missing
    // candidate simply leads to the source tree.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parents up from the program: /src/build/pondrix-server gives
        // /src/server/settings.xml.
        const auto candidate = exe.parent_path().parent_path() / "server" / "settings.xml";
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    }
    return std::string(PONDRIX_SOURCE_DIR) + "/server/settings.xml";
}

// A public address that can stand unescaped in a form-encoded reply.
bool plainUrl(const std::string& url) {
    // A backward search from position 0 can match only at the start, so this is a starts-with
    // test.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    // Refuses blanks, control bytes and non-ASCII bytes, and also characters with a meaning of
    // their own: & and = would break up a form field, and % would read as an escape.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '&' || c == '=' || c == '?' || c == '#' || c == '%')
            return false;
    return true;
}

}  // namespace

const char* serverUsage() {
    return kUsage;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv, ServerOptions& o,
                                   std::string& message) {
    // Puts the reason and the usage text into message and returns Error, so a branch can report
    // and leave in one statement.
    auto fail = [&](const std::string& what) {
        message = "pondrix-server: " + what + "\n" + kUsage;
        return CommandLineResult::Error;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Help ends the parsing as soon as it is met, but a fault in an earlier option is reported
        // first. Right after an option that takes a value, --help is read as that value.
        if (a == "--help" || a == "-h") {
            message = kUsage;
            return CommandLineResult::Help;
        }
        // A new option needs its name here and a branch below. With the name alone its value would
        // be taken and dropped; with the branch alone it would be refused as unknown.
        static constexpr std::string_view kKnown[] = {
            "--listen",         "--db",         "--data-dir",        "--settings",
            "--support-dir",    "--public-url", "--clock",           "--threads",
            "--db-connections", "--rate-burst", "--rate-per-second", "--trusted-proxy",
            "--sqlite-sync"};
        bool known = false;
        for (auto k : kKnown) known = known || a == k;
        if (!known) return fail("unknown option " + a);
        if (i + 1 >= argc) return fail(a + " needs a value");
        // Steps onto the value, so the loop's own increment lands on the next option.
        const std::string v = argv[++i];
        long long n = 0;
        if (a == "--listen") {
            // The last colon divides host from port, so [::1]:80 gives [::1] and 80. An empty host
            // is refused here and an empty port by wholeNumber.
            const auto colon = v.rfind(':');
            if (colon == std::string::npos || colon == 0 ||
                !wholeNumber(std::string_view(v).substr(colon + 1), 0, 65535, n))
                return fail("--listen wants HOST:PORT, not " + v);
            o.host = v.substr(0, colon);
            o.port = static_cast<int>(n);
        } else if (a == "--db") {
            if (v.rfind("sqlite:", 0) != 0 && v.rfind("postgresql://", 0) != 0 &&
                v.rfind("postgres://", 0) != 0)
                return fail("--db wants sqlite:PATH or postgresql://...");
            o.database = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--settings") {
            o.settingsPath = v;
        } else if (a == "--support-dir") {
            o.supportDir = v;
        } else if (a == "--public-url") {
            if (!plainUrl(v))
                return fail("--public-url wants http:// or https:// and no & = ? # % or spaces");
            o.publicUrl = v;
            while (o.publicUrl.size() > 8 && o.publicUrl.back() == '/') o.publicUrl.pop_back();
        } else if (a == "--clock") {
            o.clock = ServerClock::parse(v);
            if (!o.clock) return fail("--clock wants YYYY-MM-DDTHH:MM:SS, not " + v);
        } else if (a == "--threads") {
            if (!wholeNumber(v, 2, 4096, n)) return fail("--threads wants 2 to 4096");
            o.threads = static_cast<int>(n);
        } else if (a == "--db-connections") {
            if (!wholeNumber(v, 1, 1024, n)) return fail("--db-connections wants 1 to 1024");
            o.databaseConnections = static_cast<int>(n);
        } else if (a == "--rate-burst") {
            if (!decimal(v, 1, 1e9, o.rateBurst)) return fail("--rate-burst wants 1 or more");
        } else if (a == "--rate-per-second") {
            if (!decimal(v, 0, 1e9, o.ratePerSecond))
                return fail("--rate-per-second wants 0 or more");
        } else if (a == "--trusted-proxy") {
            o.trustedProxy = v;
        } else if (a == "--sqlite-sync") {
            if (v != "full" && v != "normal") return fail("--sqlite-sync wants full or normal");
            o.sqliteFullSync = v == "full";
        }
    }
    // The data folder must be settled first: with only --data-dir /d given, the database becomes
    // sqlite:/d/server.sqlite and the support files go to /d/user_debug. An empty value for
    // --data-dir, --settings or --support-dir also ends in the default. An absent public URL stays
    // empty here.
    if (o.dataDir.empty()) o.dataDir = gameDataDir();
    if (o.database.empty()) o.database = "sqlite:" + o.dataDir + "/server.sqlite";
    if (o.settingsPath.empty()) o.settingsPath = shippedSettings();
    if (o.supportDir.empty()) o.supportDir = o.dataDir + "/user_debug";
    return CommandLineResult::Run;
}

}  // namespace pondrix::server
