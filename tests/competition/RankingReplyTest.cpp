/*
 * Pins down the text format of the ranking server's replies by parsing literal strings and
 * comparing the outcome. The plain parse reads an action and a date from fields split at "|",
 * while parseRankings also needs a data marker and splits the text after it into entries. Both
 * return an empty optional for a reply they cannot read, so the tests compare presence before they
 * look at any contents.
 */
#include <gtest/gtest.h>

#include "competition/RankingReply.h"

namespace pondrix {
namespace {

TEST(RankingReply, FieldsAreReadAfterTheirFirstEquals) {
    struct Case {
        const char* text;
        std::optional<std::string> action;  // nothing: the reply cannot be read
    };
    // Fields are taken by place, not by name, and a value ends at a second "=", so
    // "a=first=second" gives "first". The two fields differ in strictness: without "=" the first
    // merely yields an empty action, but the second makes the whole reply unreadable. The date's
    // numbers need no leading zeros.
    const Case cases[] = {
        {"action=get_date|date=2017-02-01-09-05-07", "get_date"},
        {"whatever=record|when=2017-2-1-9-5-7", "record"},
        {"a=first=second|d=2017-02-01-09-05-07", "first"},
        {"action=|date=2017-02-01-09-05-07", ""},
        {"no equals here|date=2017-02-01-09-05-07", ""},
        {"action=get_date|date=2017-02-01-09-05-07|extra=1", "get_date"},
        {"action=get_date", std::nullopt},  // one field
        {"", std::nullopt},
        {"action=get_date|date=2017-02-01", std::nullopt},      // fewer than six numbers
        {"action=get_date|2017-02-01-09-05-07", std::nullopt},  // no "=" before the date
        {"<html>Server error</html>", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<RankingReply> reply = RankingReply::parse(c.text);
        // This leaves the test when presence differs, so the expected action is dereferenced below
        // only when it is set.
        ASSERT_EQ(reply.has_value(), c.action.has_value()) << c.text;
        if (reply) {
            EXPECT_EQ(reply->action, *c.action) << c.text;
            // The readable cases all spell the same moment, so one expected time serves them all.
            EXPECT_EQ(reply->time, (ServerTime{{2017, 2, 1}, 9, 5, 7})) << c.text;
        }
    }
}

TEST(RankingReply, EntriesFollowTheFirstDataMarker) {
    const std::string head = "action=receive_current_date|date=2017-02-01-09-05-07";
    struct Case {
        std::string text;
        std::optional<std::vector<RankingEntry>> entries;
    };
    // ":&&:" separates the three parts of an entry and ":&&&:" ends it. The score stays text, as
    // in "350".
    const Case cases[] = {
        {head + "|data=", std::vector<RankingEntry>{}},
        {head + "|data=abc:&&:Ann:&&:350:&&&:", std::vector<RankingEntry>{{"abc", "Ann", "350"}}},
        {head + "|data=a:&&:Ann:&&:350:&&&:b:&&:Bo b:&&:20:&&&:",
         std::vector<RankingEntry>{{"a", "Ann", "350"}, {"b", "Bo b", "20"}}},
        // Anything between the date and the first marker is ignored; a second marker is data.
        {head + "|count=2|data=a:&&:Ann|data=x:&&:350:&&&:",
         std::vector<RankingEntry>{{"a", "Ann|data=x", "350"}}},
        // The text after the last terminator is dropped.
        {head + "|data=a:&&:Ann:&&:350:&&&:b:&&:Bob",
         std::vector<RankingEntry>{{"a", "Ann", "350"}}},
        // An entry that is not three parts is skipped.
        {head + "|data=broken:&&&:a:&&:Ann:&&:350:&&&:",
         std::vector<RankingEntry>{{"a", "Ann", "350"}}},
        {head, std::nullopt},                                 // no data marker
        {"action=receive_current_date|data=", std::nullopt},  // no date
    };
    for (const Case& c : cases) {
        const std::optional<RankingReply> reply = RankingReply::parseRankings(c.text);
        ASSERT_EQ(reply.has_value(), c.entries.has_value()) << c.text;
        if (reply) {
            EXPECT_EQ(reply->entries, *c.entries) << c.text;
        }
    }
}

// Twelve entries would expose a limit on the list that the shorter cases cannot show. The last
// one, i = 11, has the score 1000 - 11 = 989.
TEST(RankingReply, TwelveEntriesAreAllRead) {
    std::string text = "action=receive_previous_date|date=2017-02-01-09-05-07|data=";
    for (int i = 0; i < 12; ++i) {
        text += "id" + std::to_string(i) + ":&&:P" + std::to_string(i) +
                ":&&:" + std::to_string(1000 - i) + ":&&&:";
    }
    const std::optional<RankingReply> reply = RankingReply::parseRankings(text);
    ASSERT_TRUE(reply);
    // The size must be asserted first, because the next line indexes entry 11.
    ASSERT_EQ(reply->entries.size(), 12u);
    EXPECT_EQ(reply->entries[11], (RankingEntry{"id11", "P11", "989"}));
    EXPECT_EQ(reply->action, "receive_previous_date");
}

}  // namespace
}  // namespace pondrix
