/*
 * Takes each request through the rate limit, then the path routing, then the desk that answers it.
 * The form endpoints share one wrapper that checks method, body size and fields before a desk sees
 * them. Exceptions thrown on the way are logged and become a 503 for storage or a 500 for the
 * rest.
 */
#include "server/ServerApp.h"

#include <stdexcept>

#include "server/ServerLog.h"

namespace pondrix::server {

namespace {

constexpr std::size_t kMaxRecordValueBytes = 1024;
constexpr std::string_view kSupportPrefix = "/Pondrix/user_debug/";

// At start there is no older reading to fall back on, so an unusable file throws and the server
// object is not built.
ServedSettings firstSettings(const std::string& path) {
    std::string error;
    auto s = ServedSettings::load(path, error);
    if (!s) throw std::runtime_error(error);
    return std::move(*s);
}

ServerClock clockOf(const ServerOptions& o) {
    return o.clock ? ServerClock(*o.clock) : ServerClock();
}

// HTTP requires a 405 reply to name the accepted methods in Allow.
HttpReply wrongMethod(const char* allowed) {
    HttpReply r = HttpReply::error(405, std::string("use ") + allowed);
    r.headers.emplace_back("Allow", allowed);
    return r;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. Storage, clock
// and settings must stay declared before the desks that are given them, or a desk would receive an
// object not yet built.
ServerApp::ServerApp(const ServerOptions& options, std::unique_ptr<Storage> storage,
                     std::string publicUrl)
    : storage_(std::move(storage)),
      clock_(clockOf(options)),
      settings_(options.settingsPath, firstSettings(options.settingsPath)),
      limiter_(options.rateBurst, options.ratePerSecond),
      competition_(*storage_, clock_, settings_),
      games_(*storage_, clock_),
      support_(options.supportDir, std::move(publicUrl), settings_) {}

void ServerApp::reloadSettings() {
    std::string error;
    if (settings_.reload(error))
        logLine("settings: read again");
    else
        logLine("settings: kept the old settings: " + error);
}

HttpReply ServerApp::handle(const HttpRequest& request) {
    // Checked before routing, so a refused request reaches no form parser and no storage.
    if (!limiter_.allow(request.peer)) {
        HttpReply r = HttpReply::error(429, "too many requests; try again later");
        r.headers.emplace_back("Retry-After", "1");
        return r;
    }
    try {
        return route(request);
    } catch (const StorageError& e) {
        // The exception's text goes to the log only; the client gets a fixed sentence.
        logLine(std::string("storage: ") + e.what());
        return HttpReply::error(503, "the database is not available; nothing was stored");
    } catch (const std::exception& e) {
        logLine(std::string("error: ") + e.what());
        return HttpReply::error(500, "internal error");
    }
}

HttpReply ServerApp::route(const HttpRequest& request) {
    const std::string& path = request.path;
    // HEAD is routed as GET and gets the same reply here, body included.
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    // Wraps a desk in the shared checks, in this order: 405 for the method, 413 for the size, 400
    // with the parser's reason. The desk runs only on fields that parsed.
    auto form = [&](auto&& desk) -> HttpReply {
        if (!post) return wrongMethod("POST");
        if (request.body.size() > kMaxFormBytes) return HttpReply::error(413, "body too large");
        std::string error;
        const auto fields = FormFields::parse(request.body, error);
        if (!fields) return HttpReply::error(400, error);
        return desk(*fields);
    };
    if (path == "/Pondrix/recordDatabase.php")
        return form([&](const FormFields& f) { return recordDatabase(f); });
    if (path == "/Pondrix/competition.php")
        return form([&](const FormFields& f) { return competition_.handle(f); });
    if (path == "/Pondrix/games.php")
        return form([&](const FormFields& f) { return games_.handle(f); });
    if (path == "/settings.xml") {
        if (!get) return wrongMethod("GET");
        HttpReply r;
        r.contentType = "application/xml";
        // The shared pointer returned by current() lives to the end of this statement, so a reload
        // at the same moment cannot free the text being copied.
        r.body = settings_.current()->text;
        r.headers.emplace_back("Cache-Control", "no-cache");
        return r;
    }
    if (path == "/leaderboard") {
        if (!get) return wrongMethod("GET");
        std::string error;
        const auto query = FormFields::parse(request.query, error);
        if (!query) return HttpReply::error(400, error);
        return games_.leaderboard(*query);
    }
    // This path also begins with the prefix tested below, so it has to come first; otherwise a
    // POST upload would get a 405.
    if (path == "/Pondrix/user_debug/data_upload.php") {
        if (!post) return wrongMethod("POST");
        return support_.upload(request);
    }
    if (path.rfind(kSupportPrefix, 0) == 0) {
        if (!get) return wrongMethod("GET");
        // The desk gets what follows the prefix: /Pondrix/user_debug/a.txt becomes a.txt.
        return support_.download(request, std::string_view(path).substr(kSupportPrefix.size()));
    }
    return HttpReply::error(404, "not found");
}

HttpReply ServerApp::recordDatabase(const FormFields& form) {
    RecordRow row;
    // kRecordVariables gives both the required names and their positions in row.values, so
    // changing its order changes which slot each value lands in.
    for (std::size_t i = 0; i < kRecordVariables.size(); ++i) {
        const std::string* value = form.find(std::string(kRecordVariables[i]));
        if (!value) return HttpReply::error(400, "missing " + std::string(kRecordVariables[i]));
        if (value->size() > kMaxRecordValueBytes)
            return HttpReply::error(413, std::string(kRecordVariables[i]) + " is too long");
        row.values[i] = *value;
    }
    // One clock reading feeds both the stored stamp and the day in the reply, so the two agree
    // even around midnight.
    const CalendarTime now = clock_.now();
    row.serverTime = now.replyStamp();
    storage_->addRecord(row);
    return HttpReply::text("date=" + now.dayKey());
}

}  // namespace pondrix::server
