#pragma once
// The server record: a small form posted to the recording endpoint on the game's own
// server at start-up and whenever hints are earned or used, quests are solved or
// competition puzzles are played. Only the reply to the record sent at start-up is read: it
// carries the server's date, which starts the daily-hint check.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/HttpClient.h"

namespace pondrix {

class GameContext;

/// The variables an ordinary record carries; a variable left out is sent as "undefined".
struct RecordFields {
    /// The variables that are sent; the rest go as "undefined".
    std::optional<std::string> level = {}, theme = {}, size = {}, word = {}, action = {};
};

/// Sends the game's records. The game context owns it and outlives it, and its HTTP client
/// outlives it too.
class ServerRecord {
public:
    /// The path of the recording endpoint on the game's server.
    static constexpr std::string_view kEndpoint = "/Pondrix/recordDatabase.php";
    /// The sister app's data file in the documents folder.
    static constexpr std::string_view kSisterAppFile = "air.vbk.brisk.mosaics/data.xml";

    /// Sends through the context's HTTP client.
    explicit ServerRecord(GameContext& game);
    /// Drops the records still waiting for their replies.
    ~ServerRecord();
    ServerRecord(const ServerRecord&) = delete;
    ServerRecord& operator=(const ServerRecord&) = delete;

    /// Notes once per start whether the sister app's data file exists (`crossp`).
    void lookUpSisterApp();
    /// Whether the sister app's data file was found at the start.
    bool crossp() const { return crossp_; }

    /// Posts a record in the background; no record is the opening record, sent once per
    /// start, whose reply (or failure) starts the daily-hint check. Nothing in a test build.
    void send(std::optional<RecordFields> record);

    /// The server's date in a reply to the opening record: the text after the first "=" as
    /// year-month-day (a year from 1970 to 9999, a day the month has), given as local midnight
    /// of that day in ms since the epoch; nothing when the reply holds no such date.
    static std::optional<std::int64_t> serverDate(std::string_view reply);

    /// The twelve form variables of a record.
    px::HttpClient::Pairs variables(const RecordFields& record) const;

private:
    void finished(px::RequestId id, const std::string* body, const std::string* failure);

    GameContext& game_;
    bool crossp_ = false;
    bool crosspLookedUp_ = false;
    bool openingSent_ = false;
    std::map<px::RequestId, bool> inFlight_;  // each request in flight: whether it is the opening
};

}  // namespace pondrix
