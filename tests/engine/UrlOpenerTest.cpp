/*
 * Checks which addresses an opener accepts and what it reports for them. The first test runs a
 * table through both the static check and an opener built with false, comparing return values, log
 * lines and signal calls. The second builds openers with true and a program name, one that can
 * start and one that cannot.
 */
#include <gtest/gtest.h>

#include "engine/UrlOpener.h"
#include "tests/engine/LogCapture.h"

namespace px {
namespace {

TEST(UrlOpener, AcceptsOnlyWebMailAndStoreAddressesWithoutControlCharacters) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=air.vbk.pondrix", true},
        {"HTTP://example.com/", true},
        {"mailto:support@example.com?subject=Pondrix%20help", true},
        {"market://details?id=air.vbk.pondrix", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf ~", false},
        {std::string("https://example.com/\0x", 22), false},
        {"mailto:a@b.c\x7f", false},
        {"", false},
    };
    UrlOpener opener(false);
    std::vector<std::string> opened;
    opener.onOpened().connect([&](const std::string& url) { opened.push_back(url); });
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        test::LogCapture log;
        EXPECT_EQ(UrlOpener::acceptable(c.url), c.accepted);
        EXPECT_EQ(opener.open(c.url), c.accepted);
        // The capture is new for each case, so the count of 1 covers this call alone.
        EXPECT_EQ(log.count(c.accepted ? "open URL: " + c.url : "open URL refused"), 1);
        if (c.accepted) expected.push_back(c.url);
    }
    // Comparing whole lists also catches a refused address that was signalled, a repeat or a
    // changed order.
    EXPECT_EQ(opened, expected);
}

TEST(UrlOpener, LaunchesItsProgramAndReportsOneThatCannotStart) {
    UrlOpener works(true, "true");
    int opened = 0;
    works.onOpened().connect([&](const std::string&) { ++opened; });
    EXPECT_TRUE(works.open("https://example.com/"));
    EXPECT_EQ(opened, 1);

    test::LogCapture log;
    UrlOpener broken(true, "pondrix-no-such-opener");
    // Both openers raise the same counter, so its staying at 1 shows that a failed start signals
    // nothing.
    broken.onOpened().connect([&](const std::string&) { ++opened; });
    EXPECT_FALSE(broken.open("https://example.com/"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.count("cannot start pondrix-no-such-opener"), 1);
}

}  // namespace
}  // namespace px
