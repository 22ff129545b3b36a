/*
 * Builds the page by appending to one string: a fixed head, the asking player's section if there
 * is one, then the table or a sentence saying there are no scores. The functions are pure and work
 * on data already read from storage. Player names are free text, so they go through escapeHtml()
 * before they enter the page, while numbers are formatted here and go in directly.
 */
#include "server/LeaderboardPage.h"

namespace pondrix::server {

namespace {

// The quests solved that unlock each achievement, 1 to 6.
constexpr int kAchievementQuests[] = {1, 10, 50, 100, 160, 230};

// Leaves main, body and html open; the last append in renderLeaderboardPage() closes them. The
// class names in the style sheet are the ones written by the code below, so a rename has to be
// made in both places.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pondrix IQ leaderboard</title>
<style>
  body { margin: 0; font-family: "Quicksand", "DejaVu Sans", sans-serif; color: #2b2440;
         background: linear-gradient(#fdf6e3, #f3e3c3); min-height: 100vh; }
  main { max-width: 40rem; margin: 0 auto; padding: 1.2rem 1rem 2rem; }
  h1 { font-size: 1.7rem; margin: 0.2rem 0 1rem; text-align: center; color: #6a3f9e; }
  h2 { font-size: 1.15rem; margin: 1.4rem 0 0.5rem; color: #6a3f9e; }
  .own { background: #fff; border-radius: 0.8rem; padding: 0.8rem 1rem;
         box-shadow: 0 2px 6px rgba(60, 40, 90, 0.15); }
  .own p { margin: 0.2rem 0; font-size: 1.05rem; }
  .badges { list-style: none; padding: 0; margin: 0.6rem 0 0; display: flex; flex-wrap: wrap;
            gap: 0.4rem; }
  .badges li { padding: 0.3rem 0.6rem; border-radius: 1rem; font-size: 0.9rem;
               background: #e4dcef; color: #7a7190; }
  .badges li.unlocked { background: #b4b831; color: #fff; font-weight: bold; }
  table { width: 100%; border-collapse: collapse; background: #fff; border-radius: 0.8rem;
          overflow: hidden; box-shadow: 0 2px 6px rgba(60, 40, 90, 0.15); }
  th, td { padding: 0.45rem 0.7rem; text-align: left; font-size: 1rem; }
  th { background: #6a3f9e; color: #fff; }
  tr:nth-child(even) td { background: #f7f2fb; }
  tr.me td { background: #eef0c2; font-weight: bold; }
  td.rank, th.rank { width: 3rem; text-align: right; }
  td.iq, th.iq { width: 5rem; text-align: right; font-variant-numeric: tabular-nums; }
  td.name { overflow-wrap: anywhere; }
  .empty { text-align: center; padding: 1rem; background: #fff; border-radius: 0.8rem; }
</style>
</head>
<body>
<main>
<h1>Pondrix IQ leaderboard</h1>
)";

// Covers three cases: a player unknown to storage, one who is known but has no score, and one with
// a rank. The badges appear in the last two, since achievements can be unlocked without any score.
std::string ownSection(const std::optional<IqStanding>& own) {
    std::string out = "<section class=\"own\">\n";
    if (!own) {
        out += "<p>This player has not signed in to the game services yet.</p>\n";
    } else {
        out +=
            "<p><strong>" + escapeHtml(own->name.empty() ? "You" : own->name) + "</strong></p>\n";
        // Real ranks start at 1, so anything lower means that no score has been stored.
        if (own->rank > 0)
            out += "<p>Your rank: " + std::to_string(own->rank) + " with an IQ of " +
                   iqText(own->score) + "</p>\n";
        else
            out += "<p>No IQ score yet.</p>\n";
        out += "<ul class=\"badges\">\n";
        for (int i = 1; i <= 6; ++i) {
            // Bit i holds achievement i, the layout PostgresStorage::unlock() writes, and bit 0 is
            // unused. A mask of 6 has bits 1 and 2 set, which ticks the badges for 1 and 10
            // quests. The quest array starts at 0, hence the i - 1.
            const bool unlocked = (own->achievements >> i) & 1;
            const int quests = kAchievementQuests[i - 1];
            out += std::string("<li class=\"") + (unlocked ? "unlocked" : "locked") + "\">" +
                   (unlocked ? "&#10003; " : "") + std::to_string(quests) +
                   (quests == 1 ? " quest" : " quests") + "</li>\n";
        }
        out += "</ul>\n";
    }
    return out + "</section>\n";
}

}  // namespace

// Goes over the input once, so the ampersands it writes are not escaped again. Bytes of multi-byte
// UTF-8 characters match no case and are copied unchanged.
std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Expects a score of zero or more, since the remainder of a negative one would carry its own minus
// sign. The padding matters for small remainders: 1205 gives 12 and 5, which must read "12.05" and
// not "12.5".
std::string iqText(long long score) {
    const long long cents = score % 100;
    return std::to_string(score / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

std::string renderLeaderboardPage(const std::vector<IqEntry>& top, bool playerAsked,
                                  const std::optional<IqStanding>& own) {
    std::string page(kHead);
    // Only an estimate to avoid repeated growth: 100 rows reserve 9600 + 1024 bytes beyond the
    // head, and longer names still fit because the string can grow.
    page.reserve(page.size() + 96 * top.size() + 1024);
    if (playerAsked) page += "<h2>Your standing</h2>\n" + ownSection(own);
    page += "<h2>Best players</h2>\n";
    if (top.empty()) {
        page += "<p class=\"empty\">No IQ scores yet.</p>\n";
    } else {
        page +=
            "<table>\n<thead><tr><th class=\"rank\">#</th><th>Player</th>"
            "<th class=\"iq\">IQ</th></tr></thead>\n<tbody>\n";
        long long rank = 0;
        // The rank is the position in the list, so top must arrive sorted best first, and equal
        // scores still get different numbers. Entries carry no player id, so the asking player's
        // row is found by comparing positions with own->rank. This relies on storage ranking by
        // the same order as the list. A player placed below the last row gets no highlight.
        for (const auto& e : top) {
            ++rank;
            page += std::string(own && own->rank == rank ? "<tr class=\"me\">" : "<tr>") +
                    "<td class=\"rank\">" + std::to_string(rank) + "</td><td class=\"name\">" +
                    escapeHtml(e.name.empty() ? "Player" : e.name) + "</td><td class=\"iq\">" +
                    iqText(e.score) + "</td></tr>\n";
        }
        page += "</tbody>\n</table>\n";
    }
    page += "</main>\n</body>\n</html>\n";
    return page;
}

}  // namespace pondrix::server
