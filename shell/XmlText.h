#pragma once
// Parsing a whole XML text into a document, with a reason a person can read when it fails.

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace pondrix {

/// Reads XML texts for the game's documents.
class XmlText {
public:
    /// Parses text (UTF-8) into doc, which needs a root element; on failure reason tells what
    /// is wrong and where.
    static bool parse(std::string_view text, pugi::xml_document& doc, std::string& reason);
};

}  // namespace pondrix
