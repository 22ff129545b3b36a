/*
 * Parses a text and then looks for its root element, writing reason only when one of the two steps
 * fails.
 */
#include "shell/XmlText.h"

namespace pondrix {

bool XmlText::parse(std::string_view text, pugi::xml_document& doc, std::string& reason) {
    // load_buffer works on its own copy, so text may go away after the call.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        reason = std::string("not XML: ") + result.description() + " at offset " +
                 std::to_string(result.offset);
        return false;
    }
    if (!doc.document_element()) {
        reason = "no root element";
        return false;
    }
    return true;
}

}  // namespace pondrix
