/*
 * Stores and serves one progress document per listed player, as plain files in folder_. Both
 * upload() and download() pass the requested name through refuse() before they build a path from
 * it, and refuse() relies on playerOfFileName() for the exact form. No state is kept between
 * requests apart from the files.
 */
#include "server/SupportDesk.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/AtomicFile.h"
#include "server/FormFields.h"
#include "server/PlayerId.h"
#include "server/ServedSettings.h"
#include "server/ServerLog.h"
#include "server/SettingsHolder.h"

namespace pondrix::server {

SupportDesk::SupportDesk(std::string folder, std::string publicUrl, const SettingsHolder& settings)
    : folder_(std::move(folder)), publicUrl_(std::move(publicUrl)), settings_(settings) {}

std::optional<std::string> SupportDesk::playerOfFileName(std::string_view name) {
    constexpr std::string_view kPrefix = "debug_", kSuffix = ".xml";
    // The length is settled first, 6 + 12 + 4 = 22 characters, so the substr calls below stay in
    // range.
    if (name.size() != kPrefix.size() + 12 + kSuffix.size()) return std::nullopt;
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    if (name.substr(name.size() - kSuffix.size()) != kSuffix) return std::nullopt;
    const std::string_view id = name.substr(kPrefix.size(), 12);
    if (!isPlayerId(id)) return std::nullopt;
    return std::string(id);
}

std::optional<HttpReply> SupportDesk::refuse(std::string_view name) const {
    const auto player = playerOfFileName(name);
    if (!player) return HttpReply::error(400, "the file name must be debug_<player id>.xml");
    // The settings are fetched anew for each request, so a changed support list applies without
    // rebuilding this object.
    if (settings_.current()->debugList.find(*player) == std::string::npos)
        return HttpReply::error(403, "this player is not on the support list");
    return std::nullopt;
}

HttpReply SupportDesk::upload(const HttpRequest& request) {
    std::string error;
    const auto query = FormFields::parse(request.query, error);
    if (!query) return HttpReply::error(400, error);
    const std::string* name = query->find("filename");
    if (!name) return HttpReply::error(400, "no filename");
    if (auto refusal = refuse(*name)) return *refusal;
    if (request.body.empty()) return HttpReply::error(400, "an empty document");
    if (request.body.size() > kMaxUploadBytes) return HttpReply::error(413, "larger than 1 MB");
    pugi::xml_document doc;
    // The body must parse as XML with the root element update; a document without a root has an
    // empty name and is turned down too.
    if (!doc.load_buffer(request.body.data(), request.body.size()) ||
        std::string_view(doc.document_element().name()) != "update")
        return HttpReply::error(400, "not a progress document");
    // The stored bytes are the body as received, not the parsed tree written out again. The
    // detailed reason goes to the log, while the client gets only a general 503.
    if (!px::replaceFileAtomically(folder_ + "/" + *name, request.body, &error)) {
        logLine("support: cannot store " + *name + ": " + error);
        return HttpReply::error(503, "cannot store the document now");
    }
    logLine("support: stored " + *name);
    return HttpReply::text("base=" + publicUrl_ + "/Pondrix/user_debug&filename=" + *name);
}

HttpReply SupportDesk::download(const HttpRequest& request, std::string_view name) {
    // The name must stand in the target as it is: no escaped form of anything.
    if (request.target.find('%') != std::string::npos)
        return HttpReply::error(400, "the file name must be debug_<player id>.xml");
    if (auto refusal = refuse(name)) return *refusal;
    // Binary mode keeps the bytes as they were stored.
    std::ifstream in(folder_ + "/" + std::string(name), std::ios::binary);
    if (!in) return HttpReply::error(404, "no such support file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    HttpReply reply;
    reply.contentType = "application/xml";
    reply.body = bytes.str();
    // The document can be replaced under the same name, so a cached copy could be out of date.
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

}  // namespace pondrix::server
