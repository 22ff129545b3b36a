/*
 * Turns the text of a trivia file into a list of usable sentences and collects a problem for every
 * fault in the lines it refuses. Loading for the game reads the file, hands its text to the line
 * parser and logs whatever problems come back. Each line is first checked alone, then against the
 * sentences already accepted. The shown text and the panel's wait are both built from the same
 * lead-in, so they must change together.
 */
#include "puzzle/TriviaList.h"

#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/Log.h"

namespace pondrix {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The faults of one sentence that can be seen without looking at the others.
std::vector<std::string> faultsOf(std::string_view s) {
    std::vector<std::string> faults;
    // Lengths are counted without the lead-in. The faults add up, so a line with a space after its
    // question mark reports both the wrong ending and the trailing space.
    if (s.size() < TriviaList::kMinLength) {
        faults.push_back("too short (" + std::to_string(s.size()) + " characters, at least " +
                         std::to_string(TriviaList::kMinLength) + ")");
    } else if (s.size() > TriviaList::kMaxLength) {
        faults.push_back("too long (" + std::to_string(s.size()) + " characters, at most " +
                         std::to_string(TriviaList::kMaxLength) + ")");
    }
    if (s.empty() || s.back() != '?') faults.push_back("does not end with \"?\"");
    if (!s.empty() && s.front() == ' ') faults.push_back("starts with a space");
    if (!s.empty() && s.back() == ' ') faults.push_back("ends with a space");
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto byte = static_cast<unsigned char>(s[i]);
        if (byte < 0x20 || byte > 0x7e) {
            // One report per line is enough to find the spot; a line of foreign text would
            // otherwise flood the log.
            faults.push_back("character that is not printable ASCII at column " +
                             std::to_string(i + 1));
            break;
        }
    }
    return faults;
}

}  // namespace

std::string TriviaProblem::describe() const {
    if (line <= 0) return message;
    return "line " + std::to_string(line) + ": " + message;
}

TriviaList TriviaList::fromText(std::string_view text, std::vector<TriviaProblem>& problems) {
    TriviaList list;
    std::unordered_map<std::string, int> firstLineOf;  // lowered sentence -> its line
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // A last line without a newline has end at text.size(), so pos passes the size and the
        // loop stops.
        pos = end + 1;
        // Counted before blank and "#" lines are skipped, so reported numbers match the file.
        ++lineNumber;
        // Must come before the checks, or the carriage return would hide the closing question mark
        // and make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string> faults = faultsOf(line);
        if (faults.empty()) {
            // Only faultless lines are remembered, so a corrected copy of a refused line is no
            // repeat. emplace keeps the existing entry, so a third copy also names the first line.
            // Lowering A to Z suffices because other alphabets were refused above.
            auto [it, inserted] = firstLineOf.emplace(lowered(line), lineNumber);
            if (!inserted) faults.push_back("repeats line " + std::to_string(it->second));
        }
        if (faults.empty()) {
            list.sentences_.emplace_back(line);
        } else {
            for (std::string& fault : faults) problems.push_back({lineNumber, std::move(fault)});
        }
    }
    return list;
}

TriviaList TriviaList::fromFile(const std::string& path, std::vector<TriviaProblem>& problems) {
    // C streams report a failed read (a folder, a damaged disk) through ferror, which an
    // ifstream would fold into an ordinary end of file.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    std::string text;
    bool ok = file != nullptr;
    if (ok) {
        char buffer[8192];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
            text.append(buffer, got);
        // fread returns 0 both at the end and on an error; only ferror tells them apart. After an
        // error the part already read is dropped.
        ok = !std::ferror(file.get());
    }
    if (!ok) {
        problems.push_back({0, "cannot read " + path});
        return {};
    }
    return fromText(text, problems);
}

TriviaList TriviaList::loadForGame(const std::string& path) {
    std::vector<TriviaProblem> problems;
    TriviaList list = fromFile(path, problems);
    for (const TriviaProblem& problem : problems) {
        px::logLine("trivia " + path + ": " + problem.describe());
    }
    // A file holding only "#" lines and blanks raises no problem, so the empty list gets its own
    // log line.
    if (list.empty()) px::logLine("trivia " + path + ": no usable sentences");
    return list;
}

std::string_view TriviaList::pick(std::size_t randomIndex) const {
    // Also keeps the remainder below from dividing by zero.
    if (sentences_.empty()) return {};
    return sentences_[randomIndex % sentences_.size()];
}

std::string TriviaList::shownText(std::string_view sentence) {
    std::string shown(kLeadIn);
    shown += ' ';
    shown += sentence;
    return shown;
}

double TriviaList::panelWaitSeconds(std::string_view sentence) {
    // The 1 is the space that shownText puts after the lead-in. The shortest sentence, 18
    // characters, gives 31 / 20 + 1 = 2.55 seconds; the longest, 69, gives 5.1.
    const std::size_t shownLength = kLeadIn.size() + 1 + sentence.size();
    return static_cast<double>(shownLength) / 20.0 + 1.0;
}

}  // namespace pondrix
