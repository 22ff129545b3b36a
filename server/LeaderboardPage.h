#pragma once
// The IQ leaderboard as one plain HTML page, readable on a phone and on a desktop browser,
// with no script.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Storage.h"

namespace pondrix::server {

/// The page: the top entries and, when a player asked, that player's own rank and
/// achievements (own is empty for a player the game services never saw).
std::string renderLeaderboardPage(const std::vector<IqEntry>& top, bool playerAsked,
                                  const std::optional<IqStanding>& own);

/// Text made safe to stand in HTML content or a quoted attribute.
std::string escapeHtml(std::string_view text);

/// An IQ score (IQ x 100) as the game shows the IQ, with two decimals: 1234 is "12.34".
std::string iqText(long long score);

}  // namespace pondrix::server
