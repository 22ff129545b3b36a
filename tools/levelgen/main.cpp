// pondrix-levelgen: builds the shipped puzzle documents from the theme word lists and checks
// puzzle documents. Run from the repository root; see README.md next to this file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Blocklist.h"
#include "puzzle/BoardShape.h"
#include "puzzle/ContentBuilder.h"
#include "puzzle/ContentReview.h"
#include "puzzle/ContentValidator.h"
#include "puzzle/FirstWords.h"
#include "puzzle/PuzzleGenerator.h"
#include "puzzle/TriviaList.h"
#include "puzzle/WordCommonness.h"
#include "puzzle/WordLists.h"
#include "shell/ThemeNames.h"

namespace {

using namespace pondrix;

constexpr const char* kUsage =
    "usage:\n"
    "  pondrix-levelgen game        [--assets DIR] [--seed N]\n"
    "  pondrix-levelgen levels      [--words DIR] [--seed N] [--out FILE]\n"
    "  pondrix-levelgen competition [--words DIR] [--seed N] [--games N] [--out FILE]\n"
    "  pondrix-levelgen review      [--assets DIR]\n"
    "  pondrix-levelgen validate FILE [--words DIR | --no-words]\n"
    "  pondrix-levelgen puzzle --size N --theme NAME [--words DIR] [--seed N]\n"
    "  pondrix-levelgen commonness --scowl DIR [--assets DIR]\n"
    "defaults: --assets assets, --words assets/words, --seed 1, --games 300,\n"
    "          --out assets/wordsCompleteInversed.xml (levels) or assets/competition_data.xml\n";

// Returns 2, so a command can end with "return usage(...)" and a wrong command line stays distinct
// from a failed run, which returns 1.
int usage(const std::string& problem) {
    std::fprintf(stderr, "pondrix-levelgen: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// The command line after the subcommand: "--name value" pairs, "--flag" switches and at most
// one plain argument.
struct Arguments {
    // Keys are stored without the leading dashes. A switch has an empty value, so ask for it with
    // has, not get.
    std::map<std::string, std::string> values;
    // Gathered without a limit; each command that reads arguments checks how many it accepts.
    std::vector<std::string> plain;

    std::string get(const std::string& name, const std::string& fallback) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    bool has(const std::string& name) const { return values.count(name) > 0; }
};

// Options outside the two lists are refused, so each command passes just the names it understands.
// On failure problem holds the text for usage. A repeated option keeps its last value.
std::optional<Arguments> readArguments(int argc, char** argv,
                                       const std::vector<std::string>& valued,
                                       const std::vector<std::string>& switches,
                                       std::string& problem) {
    Arguments args;
    // Starts at 2 because argv[1] is the command itself.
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
            // The next argument is taken as it stands, even if it begins with dashes: "--seed
            // --out" makes "--out" the seed, which readNumber then refuses.
            args.values[name] = argv[++i];
        } else {
            problem = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return args;
}

// Accepts a decimal number from min to max, both included, and leaves out unchanged on failure.
bool readNumber(const std::string& text, long min, long max, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // An empty text needs its own test, since strtol would read it as 0 with end on the
    // terminator. The test of end refuses trailing characters, as in "12x".
    if (text.empty() || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// Loads the word lists, printing each fault of the lists as a warning.
WordLists loadLists(const std::string& folder) {
    // Faults do not stop the load, and the lists may come back without themes; a caller that
    // cannot work with none has to check themeCount.
    std::vector<std::string> problems;
    WordLists lists = WordLists::loadFolder(folder, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "warning: %s\n", p.c_str());
    std::printf("word lists: %d themes from %s\n", lists.themeCount(), folder.c_str());
    return lists;
}

// The files the content rules read, beside the word lists in the assets folder.
struct RuleFiles {
    WordLists lists;
    Blocklist blocklist;
    WordCommonness commonness;
    FirstWords firstWords;
    TriviaList trivia;
    // False when a rule file has a problem or no theme was loaded. Faults within the word lists
    // alone leave it true.
    bool ok = true;
};

RuleFiles loadRuleFiles(const std::string& assets) {
    RuleFiles files;
    files.lists = loadLists(assets + "/words");
    // Separate from the problems inside loadLists: those are only warnings, while an entry here
    // makes ok false.
    std::vector<std::string> problems;
    files.blocklist = Blocklist::fromFile(assets + "/blocked_words.txt", problems);
    files.commonness = WordCommonness::fromFile(assets + "/commonness.txt", problems);
    files.firstWords = FirstWords::fromFile(assets + "/first_words.txt", problems);
    // Trivia problems come as their own type and are turned into text here, so that they are
    // printed and counted with the others.
    std::vector<TriviaProblem> triviaProblems;
    files.trivia = TriviaList::fromFile(assets + "/trivia.txt", triviaProblems);
    for (const TriviaProblem& p : triviaProblems) problems.push_back("trivia " + p.describe());
    for (const std::string& p : problems) std::fprintf(stderr, "pondrix-levelgen: %s\n", p.c_str());
    files.ok = problems.empty() && files.lists.themeCount() > 0;
    return files;
}

// The content rules with the rule files.
ContentRules rulesOf(const RuleFiles& files) {
    // The rules hold pointers into files, so files must stay alive and in place for as long as the
    // rules, or anything built with them, are used. Do not pass a temporary.
    ContentRules rules;
    rules.blocklist = &files.blocklist;
    rules.commonness = &files.commonness;
    rules.firstWords = &files.firstWords;
    return rules;
}

// Prints every rule of the review; true when all of them hold.
bool printReview(const RuleFiles& files, const pugi::xml_document& levels,
                 const pugi::xml_document& competition) {
    // The trivia is not part of the rules; its sentences go to the review call separately.
    ContentReview review(files.lists, files.blocklist, files.commonness, rulesOf(files));
    bool all = true;
    for (const ReviewRule& rule : review.review(levels, competition, files.trivia.sentences())) {
        std::printf("%-30s %s  %s\n", rule.name.c_str(), rule.passed ? "ok  " : "FAIL",
                    rule.figure.c_str());
        for (const std::string& f : rule.faults) std::printf("    %s\n", f.c_str());
        // The loop carries on after a failed rule, so one run shows the faults of all of them.
        all = all && rule.passed;
    }
    // Printed as a Markdown table, whose columns must stay in step with the row format below.
    std::printf(
        "\n| Levels | letters a board | words a board | letters a word | mean SCOWL size | "
        "straight words |\n"
        "|---|---|---|---|---|---|\n");
    for (const CurveRow& row : review.curve(levels, 25)) {
        // straight is a fraction, so 0.25 prints as 25.0%.
        std::printf("| %d-%d | %.1f | %.2f | %.2f | %.1f | %.1f%% |\n", row.from, row.to,
                    row.positions, row.words, row.length, row.rarity, 100.0 * row.straight);
    }
    return all;
}

// Prints one line for each board size and then the total, all through the same lambda so that the
// columns line up.
void printStats(const ContentStats& stats) {
    auto line = [](const char* label, const ShapeStats& s) {
        // 100.0 comes first to make the division floating point: 3 of 8 gives 37.5, where 3 / 8 in
        // integers would give 0. A size without puzzles shows 0.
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
    // The validator keeps to the lists the puzzles were built from. Every problem is printed, not
    // just the first.
    ContentValidator validator(&lists);
    const auto problems = validator.validateDocument(doc);
    for (const ContentProblem& p : problems) std::fprintf(stderr, "%s\n", p.message.c_str());
    return problems.empty();
}

// Builds one document, the levels or the competition, from the word lists alone. Unlike buildGame
// it loads no rule files and runs no review. Options are checked before any list is loaded, so a
// typing error costs no time.
int build(bool levels, const Arguments& args) {
    long seed = 1;
    long games = ContentBuilder::kCompetitionGames;
    // The upper limit is the largest 32-bit value, so the cast to uint32_t below keeps the seed
    // whole.
    if (!readNumber(args.get("seed", "1"), 0, 0xFFFFFFFFL, seed))
        return usage("--seed needs a whole number");
    if (!readNumber(args.get("games", "300"), 1, 100000, games))
        return usage("--games needs a number from 1");
    if (!args.plain.empty()) return usage("unexpected argument " + args.plain.front());
    // The default depends on the command, so that neither document lands in the other's file.
    const std::string out = args.get(
        "out", levels ? "assets/wordsCompleteInversed.xml" : "assets/competition_data.xml");
    const WordLists lists = loadLists(args.get("words", "assets/words"));
    if (lists.themeCount() == 0) {
        std::fprintf(stderr, "pondrix-levelgen: no word lists found\n");
        return 1;
    }

    // steady_clock is not moved by changes to the system time, so the difference is a true
    // duration.
    const auto started = std::chrono::steady_clock::now();
    ContentBuilder builder(lists, static_cast<std::uint32_t>(seed));
    pugi::xml_document doc;
    std::string error;
    // Only the competition takes the number of games; main refuses --games for the levels.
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
    // Returning here leaves the file at out as it was.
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

// Builds both documents with one builder, so the cap on repeats covers the competition too,
// checks them with the validator and the review, and writes them.
int buildGame(const Arguments& args) {
    long seed = 1;
    if (!readNumber(args.get("seed", "1"), 0, 0xFFFFFFFFL, seed))
        return usage("--seed needs a whole number");
    if (!args.plain.empty()) return usage("unexpected argument " + args.plain.front());
    const std::string assets = args.get("assets", "assets");
    const RuleFiles files = loadRuleFiles(assets);
    if (!files.ok) {
        std::fprintf(stderr, "pondrix-levelgen: the content files of %s are incomplete\n",
                     assets.c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    // The rules point into files, which lives to the end of this function and so outlasts the
    // builder.
    ContentBuilder builder(files.lists, static_cast<std::uint32_t>(seed), rulesOf(files));
    pugi::xml_document levels;
    pugi::xml_document competition;
    std::string error;
    // The competition is built first, and if it fails the levels are not attempted. error then
    // holds the reason from whichever call failed.
    if (!builder.buildCompetition(competition, error) || !builder.buildLevels(levels, error)) {
        std::fprintf(stderr, "pondrix-levelgen: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("built %d puzzles in %.1f s (seed %ld)\n", builder.stats().total().puzzles, seconds,
                seed);
    printStats(builder.stats());
    // When the levels fail, the competition is not validated, so its faults may show only on the
    // next run.
    const bool valid = checkBuilt(levels, files.lists) && checkBuilt(competition, files.lists);
    // Kept as its own statement, so the review is printed even when validation has failed.
    const bool reviewed = printReview(files, levels, competition);
    if (!valid || !reviewed) {
        std::fprintf(stderr, "pondrix-levelgen: the built content breaks a rule; not written\n");
        return 1;
    }
    // The pairs hold pointers because a pugixml document cannot be copied. Saving starts only
    // after both documents have passed.
    for (auto [doc, file] : {std::pair{&levels, "/wordsCompleteInversed.xml"},
                             std::pair{&competition, "/competition_data.xml"}}) {
        const std::string out = assets + file;
        if (!doc->save_file(out.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
            std::fprintf(stderr, "pondrix-levelgen: cannot write %s\n", out.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}

// Reviews the shipped documents against every content rule.
int reviewShipped(const Arguments& args) {
    if (!args.plain.empty()) return usage("unexpected argument " + args.plain.front());
    const std::string assets = args.get("assets", "assets");
    // A faulty rule file does not end the command here; ok is looked at last, so an unreadable
    // document is reported as well.
    const RuleFiles files = loadRuleFiles(assets);
    pugi::xml_document levels;
    pugi::xml_document competition;
    for (auto [doc, file] : {std::pair{&levels, "/wordsCompleteInversed.xml"},
                             std::pair{&competition, "/competition_data.xml"}}) {
        if (!doc->load_file((assets + file).c_str())) {
            std::printf("%s%s: not a readable XML document\n", assets.c_str(), file);
            return 1;
        }
    }
    // With incomplete rule files the review is skipped and the result is 1, since its verdict
    // would rest on missing data.
    return files.ok && printReview(files, levels, competition) ? 0 : 1;
}

// Reads the words of one SCOWL list file into `out`, in capitals, keeping the smallest size.
void readScowlList(const std::filesystem::path& file, int size, std::map<std::string, int>& out) {
    // A file that does not exist simply adds nothing, as the first getline fails. Not every kind
    // has to exist in every size.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::string word;
        // A line counts only if it is made of the letters A to Z in either case. One other
        // character, such as the apostrophe in "don't", drops the whole line instead of shortening
        // the word.
        bool letters = !line.empty();
        for (char c : line) {
            if (c >= 'a' && c <= 'z') {
                word += static_cast<char>(c - 'a' + 'A');
            } else if (c >= 'A' && c <= 'Z') {
                word += c;
            } else {
                letters = false;
                break;
            }
        }
        if (!letters) continue;
        const auto it = out.find(word);
        // Comparing the sizes makes the result independent of the order of reading: a word found
        // in 35 and later in 10 ends with 10.
        if (it == out.end() || size < it->second) out[word] = size;
    }
}

// Writes assets/commonness.txt: the SCOWL size of every word of the theme lists.
int writeCommonness(const Arguments& args) {
    if (!args.has("scowl")) return usage("commonness needs --scowl DIR");
    const std::filesystem::path scowl = args.get("scowl", "");
    const std::string assets = args.get("assets", "assets");
    std::map<std::string, int> american;  // American and common English spellings
    std::map<std::string, int> british;   // spellings of the British lists only
    // File names are the kind, a dot and the size, so size 10 reads "english-words.10". All kinds
    // but the British one share a map.
    for (int size : WordCommonness::kSizes) {
        const std::string n = "." + std::to_string(size);
        for (const char* kind :
             {"english-words", "american-words", "english-upper", "american-upper",
              "english-proper-names", "american-proper-names"}) {
            readScowlList(scowl / (kind + n), size, american);
        }
        readScowlList(scowl / ("british-words" + n), size, british);
    }
    // Only this map is tested, so a folder with nothing but British lists is refused too.
    if (american.empty()) {
        std::fprintf(stderr, "pondrix-levelgen: no SCOWL lists in %s\n", scowl.c_str());
        return 1;
    }
    // Loads the word lists alone and not all rule files, because commonness.txt is one of those
    // and is what this command makes.
    const WordLists lists = loadLists(assets + "/words");
    // A set, so a word that stands in several themes is looked up and counted once.
    std::set<std::string> words;
    for (int t = 0; t < ThemeNames::kCount; ++t) {
        for (const std::string& w : lists.wordsAt(t)) words.insert(w);
    }
    WordCommonness table;
    for (const std::string& w : words) {
        // The lookup is exact and the keys are in capitals, so a theme word has to be in capitals
        // to be found.
        const auto a = american.find(w);
        const auto b = british.find(w);
        // The American map wins even when the British size is smaller: 50 there and 35 in the
        // British map gives 50 without the British mark.
        if (a != american.end()) {
            table.set(w, a->second);
        } else if (b != british.end()) {
            table.set(w, b->second, true);
        } else {
            // Unlisted words are written as well, so the table has an entry for each theme word.
            table.set(w, WordCommonness::kUnlisted);
        }
    }
    const std::string out = assets + "/commonness.txt";
    std::ofstream file(out, std::ios::binary);
    file
        << "# How common each word of the theme lists is: the size of the smallest\n"
           "# SCOWL list that holds it (10 holds the commonest English words, 95 the rarest; 100:\n"
           "# in no list). \"british\": the spelling is in SCOWL's British lists only.\n"
           "# Made by `pondrix-levelgen commonness --scowl /usr/share/dict/scowl` from the Debian\n"
           "# package scowl. SCOWL is Copyright 2000-2011 by Kevin Atkinson; its permission\n"
           "# notice is in LICENSES.md.\n"
        << table.text();
    // A failed open leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!file) {
        std::fprintf(stderr, "pondrix-levelgen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s (%zu words)\n", out.c_str(), words.size());
    return 0;
}

// Problems go to standard output, as they are the result of this command, and the return value is
// 0 only for a document without any.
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
    // Stays empty when words are not to be checked against lists, which the validator is told by a
    // null pointer.
    std::optional<WordLists> lists;
    const std::string folder = args.get("words", "assets/words");
    if (!args.has("no-words")) {
        // A folder named with --words is loaded even if it is missing, so that the loader deals
        // with it. The default folder is used only when it exists, and otherwise a note says that
        // the check is left out.
        if (args.has("words") || std::filesystem::is_directory(folder)) {
            lists = loadLists(folder);
        } else {
            std::printf("no word lists at %s: words are not checked against them\n",
                        folder.c_str());
        }
    }
    // The validator gets a pointer into lists, which therefore has to be declared before it and
    // left unchanged while it works.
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

// Makes a single puzzle and prints it as text, without writing a file.
int puzzle(const Arguments& args) {
    long size = 0;
    long seed = 1;
    // A missing --size arrives as an empty text and is refused, so the option is required. The
    // range test runs first; a number such as 5 passes it but has no board shape and ends in the
    // same message.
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
    // Each candidate gets the same 0, so the list itself prefers no word over another.
    for (const std::string& w : lists.wordsOf(theme)) candidates.push_back({w, 0});
    // Not null, because the size test above has already looked this shape up.
    const BoardShape& shape = *BoardShape::forSize(static_cast<int>(size));
    std::string why;
    const auto made =
        PuzzleGenerator().generate(shape, candidates, static_cast<std::uint32_t>(seed), &why);
    // No puzzle could be made from these words on this shape; why carries the generator's reason.
    if (!made) {
        std::fprintf(stderr, "pondrix-levelgen: %s\n", why.c_str());
        return 1;
    }
    // The board as text, odd columns drawn half a row higher by printing them on the line above.
    std::vector<std::string> grid(static_cast<std::size_t>(shape.rows()),
                                  std::string(static_cast<std::size_t>(shape.columns()), '.'));
    // Letter k of a word belongs on tile k, so a word needs at least as many letters as tiles.
    // Cells that no word covers keep their dot.
    for (const SolutionWord& w : made->words) {
        for (std::size_t k = 0; k < w.tiles.size(); ++k) {
            grid[static_cast<std::size_t>(w.tiles[k].row)]
                [static_cast<std::size_t>(w.tiles[k].column)] = w.word[k];
        }
    }
    // Each board row becomes two text lines. For a row ABCD the upper line holds B and D and the
    // lower one A and C, each letter staying at twice its column number.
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
    // printf needs a terminated string, which the temporary std::string provides until the call is
    // over.
    std::printf("%s\ntracing: %s\n", made->solution.c_str(),
                std::string(verdictName(made->tracing.verdict)).c_str());
    return 0;
}

}  // namespace

// Picks the command and gives readArguments the options that command knows. Returns 0 on success,
// 1 when the work failed or found problems, and 2 for a wrong command line.
int main(int argc, char** argv) {
    if (argc < 2) return usage("no command given");
    const std::string command = argv[1];
    std::string problem;
    if (command == "levels" || command == "competition") {
        const auto args = readArguments(argc, argv, {"words", "seed", "out", "games"}, {}, problem);
        if (!args) return usage(problem);
        // The two build commands share one option list, so the option that fits only one of them
        // is refused here. The same is done for --seed with review below.
        if (command == "levels" && args->has("games"))
            return usage("--games belongs to the competition command");
        return build(command == "levels", *args);
    }
    if (command == "game" || command == "review") {
        const auto args = readArguments(argc, argv, {"assets", "seed"}, {}, problem);
        if (!args) return usage(problem);
        if (command == "review" && args->has("seed")) return usage("--seed belongs to game");
        return command == "game" ? buildGame(*args) : reviewShipped(*args);
    }
    if (command == "commonness") {
        const auto args = readArguments(argc, argv, {"scowl", "assets"}, {}, problem);
        if (!args) return usage(problem);
        return writeCommonness(*args);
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
    // Help that was asked for goes to standard output with 0, while usage prints the same text to
    // standard error with 2.
    if (command == "--help" || command == "help") {
        std::printf("%s", kUsage);
        return 0;
    }
    return usage("unknown command " + command);
}
