#pragma once
// The byte format of the save file "data.dtb": a 32-bit big-endian 47 and the document's
// UTF-8 text, paired into 16-bit units (high byte first), each unit written as its own
// UTF-8 sequence. Surrogate units are written as plain three-byte sequences, so the file is
// not standard UTF-8 and has to be read with decode() below.

#include <string>
#include <string_view>

namespace pondrix {

/// What decode() found: the document text, or why the bytes are not a save file.
struct DecodedSave {
    bool ok = false;     ///< whether the bytes held a save file
    std::string text;    ///< the XML text when ok
    std::string reason;  ///< a short description for the log when not ok
};

/// Stateless conversion between the progress document's text and the save file's bytes.
class SaveFileCodec {
public:
    /// The file bytes for an XML text (no byte-order mark).
    static std::string encode(std::string_view xmlText);
    /// The XML text held by file bytes, or a failure with its reason. Never reads past the
    /// input, whatever it holds.
    static DecodedSave decode(std::string_view fileBytes);
};

}  // namespace pondrix
