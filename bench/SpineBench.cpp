// Costs of the shell's documents: loading and rearranging the level data, reading a progress
// document, the save file's byte format both ways, a whole save and the key-value store's
// commit, which each save makes on the loop before the save file is written. Each case also times
// plain pugixml parsing of the same text in the same iterations (outside the measured time) and
// reports "x_pugixml": the case's time divided by that floor.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <random>
#include <string>

#include "engine/KeyValueStore.h"
#include "shell/LevelData.h"
#include "shell/ProgressDocument.h"
#include "shell/SaveFileCodec.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A level data document of n levels whose quests carry solution strings of typical length.
const std::string& levelText(std::size_t n) {
    // Building a text is costly next to some of the measured work, so each size is built once and
    // kept. A std::map never moves its entries when others are added, so a reference returned for
    // one size stays valid after another size is built.
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    // The fixed seed gives every run of a build the same text, which keeps figures from separate
    // runs comparable.
    std::mt19937 random(7);
    std::string s = "<levels>";
    for (std::size_t i = 0; i < n; ++i) {
        // Names read "0#Level 1#", "1#Level 2#" and so on. The size rises by one every five levels
        // and wraps after 13 values: levels 0 to 4 get 20, level 64 gets 32 and level 65 gets 20
        // again.
        s += "<level name=\"" + std::to_string(i) + "#Level " + std::to_string(i + 1) +
             "#\" size=\"" + std::to_string(20 + (i / 5) % 13) + "\">";
        for (int q = 0; q < 10; ++q) {
            s += "<game name=\"Animals\">";
            for (int w = 0; w < 5; ++w) {
                if (w) s += '|';
                // Words have 3 to 8 letters. The second loop uses the same len, so a word has
                // exactly one coordinate pair per letter, as in "CAT:0x3;1x3;2x3".
                const int len = 3 + static_cast<int>(random() % 6);
                for (int k = 0; k < len; ++k) s += static_cast<char>('A' + random() % 26);
                s += ':';
                for (int k = 0; k < len; ++k) {
                    if (k) s += ';';
                    s += std::to_string(random() % 7) + "x" + std::to_string(random() % 9);
                }
            }
            s += "</game>";
        }
        s += "</level>";
    }
    s += "</levels>";
    return cache.emplace(n, std::move(s)).first->second;
}

/// A progress document of n levels, part of them played.
const std::string& progressText(std::size_t n) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    pondrix::ProgressDocument doc;
    std::string reason;
    // The starting document has an empty words element; the levels are added to it afterwards, and
    // the text is serialized only once the played marks are in.
    doc.parse(
        "<update><data><hints>10</hints><iq>0</iq><uniqueID>samsung#SM-G960F#7k2jabcdefgh"
        "</uniqueID><daily_reward>none|none|none|none|none</daily_reward></data><words/>"
        "</update>",
        reason);
    doc.addNewLevels(n);
    // Integer division: 75 of 225 levels are marked as played, and 3333 of 10000.
    for (std::size_t i = 0; i < n / 3; ++i) {
        doc.level(i).attribute("done") = "1";
        for (pugi::xml_node g : doc.level(i).children("game")) {
            // Assigning to a missing attribute does nothing in pugixml, so these marks take effect
            // only where the level and its games already carry "done" and "hints".
            g.attribute("done") = "1";
            g.attribute("hints") = "0,1,1|1,0,0,0|0,0,0,0,0";
        }
    }
    return cache.emplace(n, doc.serialize()).first->second;
}

// load_buffer works on its own copy, so the shared text is unchanged for the next iteration. The
// document is also destroyed in here, so the floor includes freeing the tree.
void pugixmlParse(const std::string& text) {
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(doc.first_child().internal_object());
}

/// Runs op as the measured case and the pugixml parse of floorText beside it, unmeasured.
template <class Op>
void runBesideFloor(benchmark::State& state, const std::string& floorText, Op op) {
    // These sums are kept apart from the library's timer, because the ratio needs both times from
    // the same iterations. Alternating the two also lets a slow spell of the machine weigh on both
    // sides.
    double opNs = 0;
    double floorNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        op();
        auto t1 = Clock::now();
        // Pausing keeps the floor parse out of the time the library reports. t2 is read after the
        // pause and t3 before the resume, so the cost of switching the timer falls into neither
        // sum.
        state.PauseTiming();
        auto t2 = Clock::now();
        pugixmlParse(floorText);
        auto t3 = Clock::now();
        state.ResumeTiming();
        opNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        floorNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    // A ratio of totals, not a mean of ratios: 600 ms of op against 200 ms of floor gives 3. A
    // floor of zero reports 0 instead of dividing by it.
    state.counters["x_pugixml"] = floorNs > 0 ? opNs / floorNs : 0;
    // Nanoseconds to milliseconds, then per iteration: 5e8 ns over 100 iterations gives 5.
    state.counters["floor_ms"] = floorNs / 1e6 / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(floorText.size());
}

void BM_LevelDataParseAndScramble(benchmark::State& state) {
    const std::string& text = levelText(static_cast<std::size_t>(state.range(0)));
    // The data is made anew in each iteration, so scrambling starts from freshly parsed levels and
    // not from the last iteration's order. Its construction and destruction are measured too.
    runBesideFloor(state, text, [&] {
        pondrix::LevelData data;
        std::string reason;
        data.parse(text, reason);
        data.scrambleWords(7);
        benchmark::DoNotOptimize(data.levelCount());
    });
}

void BM_SaveFileEncode(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    // The floor parses the same XML text that is being encoded, so the ratio compares encoding it
    // with parsing it.
    runBesideFloor(state, text, [&] {
        std::string file = pondrix::SaveFileCodec::encode(text);
        benchmark::DoNotOptimize(file.data());
    });
}

void BM_SaveFileDecode(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    // Encoded once before the loop, so only decoding is measured. The floor still parses the plain
    // text, not these bytes.
    const std::string file = pondrix::SaveFileCodec::encode(text);
    runBesideFloor(state, text, [&] {
        pondrix::DecodedSave back = pondrix::SaveFileCodec::decode(file);
        benchmark::DoNotOptimize(back.text.data());
    });
}

void BM_WholeSave(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    // The document is parsed once outside the loop; the measured part is serialize() plus
    // encode(). Set against BM_SaveFileEncode, the difference is the cost of serializing.
    pondrix::ProgressDocument doc;
    std::string reason;
    doc.parse(text, reason);
    runBesideFloor(state, text, [&] {
        std::string file = pondrix::SaveFileCodec::encode(doc.serialize());
        benchmark::DoNotOptimize(file.data());
    });
}

void BM_ProgressParse(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    runBesideFloor(state, text, [&] {
        pondrix::ProgressDocument doc;
        std::string reason;
        benchmark::DoNotOptimize(doc.parse(text, reason));
    });
}

void BM_StoreCommit(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    char folder[] = "/tmp/pondrix-bench-XXXXXX";
    // mkdtemp writes the real name over the X characters, which is why folder is a writable array
    // and not a string literal. On failure the case returns before its loop has started.
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // The inner block ends the store's life before its folder is removed below.
        px::KeyValueStore store(folder, "PondrixVBK");
        store.set("gameTimer", "1234");
        runBesideFloor(state, text, [&] {
            // Both set() and commit() are timed, with the same text each time. The small
            // "gameTimer" entry is set once, outside the measurement.
            store.set("dataXML", text);
            benchmark::DoNotOptimize(store.commit());
        });
    }
    std::filesystem::remove_all(folder);
}

void BM_PugixmlParseLevelData(benchmark::State& state) {
    const std::string& text = levelText(static_cast<std::size_t>(state.range(0)));
    // The parse alone, timed by the library itself, on the same cached text that
    // BM_LevelDataParseAndScramble uses for that size.
    for (auto _ : state) pugixmlParse(text);
}

void BM_PugixmlParseProgress(benchmark::State& state) {
    const std::string& text = progressText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) pugixmlParse(text);
}

}  // namespace

// Each case runs at two sizes, 225 and 10000 levels; the number reaches it as state.range(0).
BENCHMARK(BM_LevelDataParseAndScramble)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseLevelData)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFileEncode)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFileDecode)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeSave)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressParse)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreCommit)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseProgress)->Arg(225)->Arg(10000)->Unit(benchmark::kMillisecond);
