#pragma once
// The replies of the ranking server. Every reply is one text of "|"-separated fields:
//
//   action=receive_current_date|date=2017-2-1-09-05-00|data=ID:&&:NAME:&&:350:&&&:...
//
// Field 1 holds the action after its first "=" (up to the next "=" or the field's end; the
// field name is never read). Field 2 holds the server's date and time after its first "=".
// A rankings reply carries its entries after the first "|data=", each ended by ":&&&:", each
// an id, a display name and a total joined by ":&&:".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/CompetitionCalendar.h"

namespace pondrix {

/// One row of a ranking as the server sent it.
struct RankingEntry {
    std::string id;     ///< the player's id (other players' ids may be masked)
    std::string name;   ///< the display name
    std::string total;  ///< the period's total, as received
    bool operator==(const RankingEntry&) const = default;
};

/// A reply of the ranking server, read.
struct RankingReply {
    std::string action;                 ///< field 1's action
    ServerTime time;                    ///< the server's present time
    std::vector<RankingEntry> entries;  ///< a rankings reply's entries, best first

    /// A date or record reply; nothing when it has fewer than two fields or no readable date.
    static std::optional<RankingReply> parse(std::string_view text);
    /// A rankings reply; nothing also when it holds no "|data=".
    static std::optional<RankingReply> parseRankings(std::string_view text);
};

}  // namespace pondrix
