#pragma once
// The server's command line.

#include <optional>
#include <string>

#include "server/CalendarTime.h"

namespace pondrix::server {

/// Everything the command line sets, with the defaults filled in.
struct ServerOptions {
    /// Where to listen; port 0 picks a free port, printed at start.
    std::string host = "127.0.0.1";
    int port = 8642;
    /// The game's data folder: the default database and the support files live in it.
    std::string dataDir;
    /// sqlite:PATH or postgresql://...; default sqlite:<data dir>/server.sqlite.
    std::string database;
    /// The remote settings document to serve.
    std::string settingsPath;
    /// Where uploaded support files are kept; default <data dir>/user_debug.
    std::string supportDir;
    /// The address players reach the server at, for the upload reply; default the listen
    /// address.
    std::string publicUrl;
    /// The local time at start (tests); the system's local time when absent.
    std::optional<CalendarTime> clock;
    /// Worker threads: one per open connection.
    int threads = 64;
    /// Database connections shared by the workers.
    int databaseConnections = 8;
    /// Per-address limit: requests at once, and per second steadily (0 switches it off).
    double rateBurst = 60, ratePerSecond = 10;
    /// A proxy whose X-Forwarded-For names the client; empty trusts no header.
    std::string trustedProxy;
    /// SQLite: sync every commit to the disk (FULL) or only at checkpoints (NORMAL).
    bool sqliteFullSync = true;
};

/// What the command line asks for.
enum class CommandLineResult { Run, Help, Error };

/// Reads argv into options; on Error, message says what is wrong. Help and Error put the
/// usage text into message.
CommandLineResult parseCommandLine(int argc, const char* const* argv, ServerOptions& options,
                                   std::string& message);

/// The usage text.
const char* serverUsage();

}  // namespace pondrix::server
