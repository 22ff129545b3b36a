/*
 * Turns the server's reply text into a RankingReply. The base parser reads the action and date
 * from the first two fields; the rankings parser runs it on the same text, then adds the entries.
 * An unreadable date rejects the whole reply, while a malformed entry is logged and costs only
 * itself.
 */
#include "competition/RankingReply.h"

#include "engine/Log.h"

namespace pondrix {
namespace {

constexpr std::string_view kData = "|data=";
constexpr std::string_view kEntryEnd = ":&&&:";
constexpr std::string_view kPartSeparator = ":&&:";

// The text of a field after its first "=", up to the next "=" when stopAtEquals.
std::optional<std::string_view> fieldValue(std::string_view field, bool stopAtEquals) {
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view value = field.substr(equals + 1);
    // Without a second "=" find gives npos and the whole value stays; "action=record=x" gives
    // "record".
    if (stopAtEquals) value = value.substr(0, value.find('='));
    return value;
}

// Splits text at every separator.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so the result has at least one part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace

std::optional<RankingReply> RankingReply::parse(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, "|");
    if (fields.size() < 2) return std::nullopt;
    const std::optional<std::string_view> dateText = fieldValue(fields[1], false);
    const std::optional<ServerTime> time = dateText ? ServerTime::parse(*dateText) : std::nullopt;
    if (!time) return std::nullopt;
    RankingReply reply;
    // A first field without "=" leaves the action empty but does not fail the reply.
    reply.action = std::string(fieldValue(fields[0], true).value_or(""));
    reply.time = *time;
    return reply;
}

std::optional<RankingReply> RankingReply::parseRankings(std::string_view text) {
    const std::size_t data = text.find(kData);
    if (data == std::string_view::npos) return std::nullopt;
    std::optional<RankingReply> reply = parse(text);
    if (!reply) return std::nullopt;
    std::vector<std::string_view> pieces = split(text.substr(data + kData.size()), kEntryEnd);
    // "A:&&:B:&&:5:&&&:" splits into one entry and an empty rest. Empty data still gives one
    // piece, so there is something to remove; an entry without its terminator is dropped here.
    pieces.pop_back();  // the text after the last terminator
    for (std::string_view piece : pieces) {
        const std::vector<std::string_view> parts = split(piece, kPartSeparator);
        if (parts.size() != 3) {
            px::logLine("competition: skipped a ranking entry that is not id, name and total: \"" +
                        std::string(piece) + "\"");
            continue;
        }
        // Copied into strings, because the parts are only views into the caller's text.
        reply->entries.push_back(
            {std::string(parts[0]), std::string(parts[1]), std::string(parts[2])});
    }
    return reply;
}

}  // namespace pondrix
