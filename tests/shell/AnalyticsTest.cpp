/*
 * Checks analytics at both ends: the front that decides whether a hit is sent, and the backend
 * that writes hits to a log as JSON lines. The log tests give the backend a path and a clock
 * function, send hits and read the file back, comparing whole lines, so field order and explicit
 * nulls are part of the format. The front is tested over a counting backend, whose totals live in
 * the test because the front owns the backend.
 */
#include <gtest/gtest.h>

#include "engine/JsonText.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/GoogleAnalytics.h"
#include "shell/JsonLineAnalyticsBackend.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/AnalyticsLog.h"

namespace pondrix {
namespace {

// Valid UTF-8 passes through unchanged, while quotes, backslashes and control characters are
// escaped. Broken UTF-8 is replaced byte by byte: the overlong pair C0 AF gives two replacement
// marks and the encoded surrogate ED A0 80 gives three.
TEST(JsonLineAnalytics, QuotesEveryTextAsValidJson) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The text with a null inside needs its length spelled out, 3 + 1 + 3 = 7, since a plain
    // literal would end at the null. The raw strings hold the JSON escapes exactly as they must
    // appear in the output.
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(back\slash)", R"("back\\slash")"},
        {"line\nbreak\ttab\r", R"("line\nbreak\ttab\r")"},
        {std::string("nul\0end", 7), R"("nul\u0000end")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x90\x9d",
         "\"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x90\x9d\""},
        {"bad\xff", R"("bad\ufffd")"},
        {"cut\xc3", R"("cut\ufffd")"},
        {"overlong\xc0\xaf", R"("overlong\ufffd\ufffd")"},
        {"surrogate\xed\xa0\x80", R"("surrogate\ufffd\ufffd\ufffd")"},
        {"</script>", R"("</script>")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(px::JsonText::quote(c.text), c.json) << c.json;
}

TEST(JsonLineAnalytics, OneLinePerHitWrittenOnlyOnceSomethingIsSent) {
    px::test::TempFolder folder;
    const std::string path = folder / "analytics.log";
    std::int64_t now = 1781524800000;
    // The clock is read through a reference at each hit, so the 1500 ms added below show in the
    // time of the second line and those after it.
    JsonLineAnalyticsBackend backend(path, [&] { return now; });
    backend.start("UA-000");
    // Starting alone must not create the file; the first hit does.
    EXPECT_FALSE(std::filesystem::exists(path));

    backend.event("Hints received", "Daily", "7ab3\"c9", std::nullopt, std::nullopt);
    now += 1500;
    backend.event("GameOpen", "7ab3", std::nullopt, 2.5, "x");
    backend.screenView("MainScreen", "7ab3");
    backend.social(std::nullopt, "share", "link", std::nullopt);
    // The lines are read while the backend is still alive, so each hit must have reached the file
    // by now and not wait for the destructor.
    const auto lines = testing::analyticsLines(folder.path());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"time":1781524800000,"hit":"event","category":"Hints received",)"
                        R"("action":"Daily","label":"7ab3\"c9","value":null,"extra":null})");
    EXPECT_EQ(lines[1], R"({"time":1781524801500,"hit":"event","category":"GameOpen",)"
                        R"("action":"7ab3","label":null,"value":2.5,"extra":"x"})");
    EXPECT_EQ(lines[2],
              R"({"time":1781524801500,"hit":"screen","screen":"MainScreen","extra":"7ab3"})");
    EXPECT_EQ(lines[3], R"({"time":1781524801500,"hit":"social","network":null,"action":"share",)"
                        R"("target":"link","extra":null})");
    EXPECT_EQ(testing::countEvents(lines, "GameOpen", "7ab3", nullptr), 1);
}

TEST(JsonLineAnalytics, AnUnwritableLogIsReportedAndSkipped) {
    px::test::TempFolder folder;
    px::test::LogCapture log;
    // The parent folders do not exist, and the backend must not create them, which the check on
    // "missing" confirms.
    JsonLineAnalyticsBackend backend(folder / "missing/folder/analytics.log", [] { return 0; });
    backend.event("UI", "Share", "x", std::nullopt, std::nullopt);  // must not throw or crash
    backend.screenView("MainScreen", "x");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(log.count("analytics: cannot open"), 1) << "said once, not at every hit";
}

// Counts what reaches the analytics service.
class CountingBackend : public AnalyticsBackend {
public:
    // Keeps references to the caller's counters, because GoogleAnalytics takes ownership of the
    // backend and the test has no pointer to ask. The counters must outlive the backend.
    CountingBackend(bool supported, int& starts, int& hits)
        : supported_(supported), starts_(starts), hits_(hits) {}
    bool isSupported() const override { return supported_; }
    void start(const std::string&) override { ++starts_; }
    void event(const AnalyticsText&, const AnalyticsText&, const AnalyticsText&,
               std::optional<double>, const AnalyticsText&) override {
        ++hits_;
    }
    void screenView(const std::string&, const AnalyticsText&) override { ++hits_; }
    void social(const AnalyticsText&, const AnalyticsText&, const AnalyticsText&,
                const AnalyticsText&) override {
        ++hits_;
    }

private:
    bool supported_;
    int& starts_;
    int& hits_;
};

TEST(GoogleAnalytics, SendsOnlyInANormalBuildWithTheService) {
    struct Case {
        bool testMode, supported;
        int hits;
    };
    // The three hits are one event, one screen view and one social action. Test mode or a missing
    // service is each enough to bring them to zero.
    const Case cases[] = {{false, true, 3}, {true, true, 0}, {false, false, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        int starts = 0, hits = 0;
        // Declared after the counters, so it is destroyed before them and its backend never holds
        // dangling references.
        GoogleAnalytics analytics(std::make_unique<CountingBackend>(c.supported, starts, hits),
                                  "UA-1", c.testMode);
        analytics.trackEvent("UI", "Share", "p");
        analytics.trackScreenView("MainScreen", "p");
        analytics.trackSocial("facebook", "like", "page");
        // The service may be started only when hits will be sent, and then once, however many hits
        // follow.
        EXPECT_EQ(starts, c.hits ? 1 : 0) << c.testMode << c.supported;
        EXPECT_EQ(hits, c.hits) << c.testMode << c.supported;
        EXPECT_EQ(analytics.active(), c.hits > 0);
    }
}

}  // namespace
}  // namespace pondrix
