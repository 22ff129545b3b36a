// pondrix-levelgen: builds the shipped puzzle documents from the theme word lists and checks
// puzzle documents. Run from the repository root; see README.md next to this file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BoardShape.h"
#include "puzzle/ContentBuilder.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace {

using namespace pondrix;

constexpr const char* kUsage =
    "usage:\n"
    "  pondrix-levelgen levels      [--words DIR] [--seed N] [--out FILE]\n"
    "  pondrix-levelgen competition [--words DIR] [--seed N] [--games N] [--out FILE]\n"
    "  pondrix-levelgen validate FILE [--words DIR | --no-words]\n"
    "  pondrix-levelgen puzzle --size N --theme NAME [--words DIR] [--seed N]\n"
    "defaults: --words assets/words, --seed 1, --games 300,\n"
    "          --out assets/wordsCompleteInversed.xml (levels) or assets/competition_data.xml\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "pondrix-levelgen: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// The command line after the subcommand: "--name value" pairs, "--flag" switches and at most
// one plain argument.
struct Arguments {
    std::map<std::string, std::string> values;
    std::vector<std::string> plain;

    std::string get(const std::string& name, const std::string& fallback) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    bool has(const std::string& name) const { return values.count(name) > 0; }
};

std::optional<Arguments> readArguments(int argc, char** argv,
                                       const std::vector<std::string>& valued,
                                       const std::vector<std::string>& switches,
                                       std::string& problem) {
    Arguments args;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            args.plain.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(2);
        if (std::find(switches.begin(), switches.end(), name) != switches.end()) {
            args.values[name] = "";
        } else if (std::find(valued.begin(), valued.end(), name) != valued.end()) {
            if (i + 1 >= argc) {
                problem = arg + " needs a value";
                return std::nullopt;
            }
            args.values[name] = argv[++i];
        } else {
            problem = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return args;
}

bool readNumber(const std::string& text, long min, long max, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// Loads the word lists, printing each fault of the lists as a warning.
WordLists loadLists(const std::string& folder) {
    std::vector<std::string> problems;
    WordLists lists = WordLists::loadFolder(folder, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "warning: %s\n", p.c_str());
    std::printf("word lists: %d themes from %s\n", lists.themeCount(), folder.c_str());
    return lists;
}

void printStats(const ContentStats& stats) {
    auto line = [](const char* label, const ShapeStats& s) {
        const double share = s.puzzles > 0 ? 100.0 * s.single / s.puzzles : 0.0;
        std::printf("  %-6s %5d puzzles  single tracing %5d (%5.1f%%)  safe %4d  risky %4d\n",
                    label, s.puzzles, s.single, share, s.safe, s.risky);
    };
    for (const ShapeStats& s : stats.shapes) line(("size " + std::to_string(s.size)).c_str(), s);
    line("all", stats.total());
}

// Checks a document the builder made before it is written, so a bad build never replaces a
// good file.
bool checkBuilt(const pugi::xml_document& doc, const WordLists& lists) {
    ContentValidator validator(&lists);
    const auto problems = validator.validateDocument(doc);
    for (const ContentProblem& p : problems) std::fprintf(stderr, "%s\n", p.message.c_str());
    return problems.empty();
}

int build(bool levels, const Arguments& args) {
    long seed = 1;
    long games = ContentBuilder::kCompetitionGames;
    if (!readNumber(args.get("seed", "1"), 0, 0xFFFFFFFFL, seed))
        return usage("--seed needs a whole number");
    if (!readNumber(args.get("games", "300"), 1, 100000, games))
        return usage("--games needs a number from 1");
    if (!args.plain.empty()) return usage("unexpected argument " + args.plain.front());
    const std::string out = args.get(
        "out", levels ? "assets/wordsCompleteInversed.xml" : "assets/competition_data.xml");
    const WordLists lists = loadLists(args.get("words", "assets/words"));
    if (lists.themeCount() == 0) {
        std::fprintf(stderr, "pondrix-levelgen: no word lists found\n");
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    ContentBuilder builder(lists, static_cast<std::uint32_t>(seed));
    pugi::xml_document doc;
    std::string error;
    const bool ok = levels ? builder.buildLevels(doc, error)
                           : builder.buildCompetition(doc, error, static_cast<int>(games));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        std::fprintf(stderr, "pondrix-levelgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("built %d puzzles in %.1f s (seed %ld)\n", builder.stats().total().puzzles, seconds,
                seed);
    printStats(builder.stats());
    if (!checkBuilt(doc, lists)) {
        std::fprintf(
            stderr, "pondrix-levelgen: the built document does not pass validation; not written\n");
        return 1;
    }
    if (!doc.save_file(out.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        std::fprintf(stderr, "pondrix-levelgen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}

int validate(const Arguments& args) {
    if (args.plain.size() != 1) return usage("validate needs exactly one file");
    if (args.has("words") && args.has("no-words"))
        return usage("--words and --no-words exclude each other");
    const std::string file = args.plain.front();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed) {
        std::printf("%s: not a readable XML document: %s at offset %lld\n", file.c_str(),
                    parsed.description(), static_cast<long long>(parsed.offset));
        return 1;
    }
    std::optional<WordLists> lists;
    const std::string folder = args.get("words", "assets/words");
    if (!args.has("no-words")) {
        if (args.has("words") || std::filesystem::is_directory(folder)) {
            lists = loadLists(folder);
        } else {
            std::printf("no word lists at %s: words are not checked against them\n",
                        folder.c_str());
        }
    }
    ContentValidator validator(lists ? &*lists : nullptr);
    const auto problems = validator.validateDocument(doc);
    for (const ContentProblem& p : problems) std::printf("%s\n", p.message.c_str());
    if (problems.empty()) {
        std::printf("%s: valid\n", file.c_str());
        return 0;
    }
    std::printf("%s: %zu problems\n", file.c_str(), problems.size());
    return 1;
}

int puzzle(const Arguments& args) {
    long size = 0;
    long seed = 1;
    if (!readNumber(args.get("size", ""), 1, 99, size) ||
        BoardShape::forSize(static_cast<int>(size)) == nullptr) {
        return usage(
            "--size needs one of the board sizes 4, 7, 12, 14, 16, 20, 24, 28, 34, 42, 50, 58, 99");
    }
    if (!readNumber(args.get("seed", "1"), 0, 0xFFFFFFFFL, seed))
        return usage("--seed needs a whole number");
    const std::string theme = args.get("theme", "");
    if (ThemeNames::indexOf(theme) < 0) return usage("--theme needs one of the game's theme names");
    const WordLists lists = loadLists(args.get("words", "assets/words"));
    std::vector<WordCandidate> candidates;
    for (const std::string& w : lists.wordsOf(theme)) candidates.push_back({w, 0});
    const BoardShape& shape = *BoardShape::forSize(static_cast<int>(size));
    std::string why;
    const auto made =
        PuzzleGenerator().generate(shape, candidates, static_cast<std::uint32_t>(seed), &why);
    if (!made) {
        std::fprintf(stderr, "pondrix-levelgen: %s\n", why.c_str());
        return 1;
    }
    // The board as text, odd columns drawn half a row higher by printing them on the line above.
    std::vector<std::string> grid(static_cast<std::size_t>(shape.rows()),
                                  std::string(static_cast<std::size_t>(shape.columns()), '.'));
    for (const SolutionWord& w : made->words) {
        for (std::size_t k = 0; k < w.tiles.size(); ++k) {
            grid[static_cast<std::size_t>(w.tiles[k].row)]
                [static_cast<std::size_t>(w.tiles[k].column)] = w.word[k];
        }
    }
    for (int r = 0; r < shape.rows(); ++r) {
        std::string up, down;
        for (int c = 0; c < shape.columns(); ++c) {
            const char ch = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            up += c % 2 ? ch : ' ';
            down += c % 2 ? ' ' : ch;
            up += ' ';
            down += ' ';
        }
        std::printf("%s\n%s\n", up.c_str(), down.c_str());
    }
    std::printf("%s\ntracing: %s\n", made->solution.c_str(),
                std::string(verdictName(made->tracing.verdict)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("no command given");
    const std::string command = argv[1];
    std::string problem;
    if (command == "levels" || command == "competition") {
        const auto args = readArguments(argc, argv, {"words", "seed", "out", "games"}, {}, problem);
        if (!args) return usage(problem);
        if (command == "levels" && args->has("games"))
            return usage("--games belongs to the competition command");
        return build(command == "levels", *args);
    }
    if (command == "validate") {
        const auto args = readArguments(argc, argv, {"words"}, {"no-words"}, problem);
        if (!args) return usage(problem);
        return validate(*args);
    }
    if (command == "puzzle") {
        const auto args =
            readArguments(argc, argv, {"size", "theme", "words", "seed"}, {}, problem);
        if (!args) return usage(problem);
        return puzzle(*args);
    }
    if (command == "--help" || command == "help") {
        std::printf("%s", kUsage);
        return 0;
    }
    return usage("unknown command " + command);
}
