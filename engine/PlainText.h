#pragma once
// Small helpers for plain text read from files, documents and replies.

#include <string_view>

namespace px {

/// The text without the spaces, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

}  // namespace px
