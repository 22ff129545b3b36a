#pragma once
// The trivia sentences of the level-completed panel. Each one reads on from the gold words
// "Did you know" and is shown after every solved quest; the panel's stay depends on its length.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// One fault found while reading a trivia list.
struct TriviaProblem {
    int line = 0;         ///< 1-based line of the fault; 0 when the whole file could not be read
    std::string message;  ///< what is wrong, e.g. "too long (72 characters, at most 69)"

    /// "line 7: too long (...)", or the bare message for line 0; used for log lines.
    std::string describe() const;
};

/// The list of trivia sentences, in file order, every one of them valid.
class TriviaList {
public:
    /// Shortest and longest sentence allowed, in bytes; the panel's text block is sized for these.
    static constexpr std::size_t kMinLength = 18;
    static constexpr std::size_t kMaxLength = 69;
    /// The gold words shown before every sentence, followed by one space.
    static constexpr std::string_view kLeadIn = "Did you know";

    /// An empty list.
    TriviaList() = default;

    /// Reads a list from the text of a trivia file: one sentence a line; lines starting with
    /// "#" and empty lines are ignored; a trailing carriage return is dropped. A line is kept
    /// only when it is kMinLength to kMaxLength characters of printable ASCII, has no leading
    /// or trailing space, ends with "?" and repeats no earlier sentence (ignoring case). Every
    /// fault of a refused line is appended to problems; the good lines are kept.
    static TriviaList fromText(std::string_view text, std::vector<TriviaProblem>& problems);
    /// The same for the file at path; a file that cannot be read gives an empty list and one
    /// problem at line 0.
    static TriviaList fromFile(const std::string& path, std::vector<TriviaProblem>& problems);
    /// The game's loading at start-up: like fromFile, writing every problem as a debug log
    /// line, so a damaged file costs only its bad lines.
    static TriviaList loadForGame(const std::string& path);

    /// The sentences, in file order, without the lead-in.
    const std::vector<std::string>& sentences() const { return sentences_; }
    /// How many sentences there are.
    std::size_t size() const { return sentences_.size(); }
    /// Whether there are none.
    bool empty() const { return sentences_.empty(); }

    /// The sentence for one draw of the caller's random generator: randomIndex should be drawn
    /// uniformly from 0 to size() - 1 so that every sentence is equally likely; larger values
    /// wrap around. Empty when the list is empty. The view lives as long as the list.
    std::string_view pick(std::size_t randomIndex) const;

    /// The panel's text as shown (without its colour markup): the lead-in, a space, the sentence.
    static std::string shownText(std::string_view sentence);
    /// Seconds the level-completed panel stays once the trivia text has arrived, before the
    /// next quest loads: one second plus one second for every 20 characters of shown text,
    /// counted in fractions, so a 60-character sentence gives (13 + 60) / 20 + 1 = 4.65.
    static double panelWaitSeconds(std::string_view sentence);

private:
    std::vector<std::string> sentences_;
};

}  // namespace pondrix
