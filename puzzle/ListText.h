#pragma once
// The small text files beside the word lists (blocked words, commonness, first words): reading a
// file whole and walking its entries, so each of them parses only its own line format.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// Reading the content's plain text lists.
class ListText {
public:
    /// The whole text of a file; nothing, and "FILE: cannot be read" added to `problems`, when
    /// it cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file,
                                           std::vector<std::string>& problems);

    /// Calls `entry(lineNumber, line)` for every line that is neither blank nor a "#" comment,
    /// counting lines from 1 and dropping a trailing carriage return.
    static void forEachEntry(std::string_view text,
                             const std::function<void(int, std::string_view)>& entry);
};

}  // namespace pondrix
