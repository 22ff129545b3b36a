#pragma once
// Text written into JSON documents: the analytics log and the display-list dump.

#include <string>
#include <string_view>

namespace px {

/// Encodes texts as JSON strings.
class JsonText {
public:
    /// text as a JSON string with its quotes. Bytes that are not UTF-8 become U+FFFD, so the
    /// output stays valid JSON whatever it is given.
    static std::string quote(std::string_view text);
};

}  // namespace px
