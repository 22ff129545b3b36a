#pragma once
// The variables of a form-encoded request body or query text, read strictly: a broken
// percent escape, text that is not UTF-8, a control character or a variable given twice
// makes the whole form unreadable, so that nothing half-understood reaches the storage.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix::server {

/// The decoded variables of one form.
class FormFields {
public:
    /// Reads "a=1&b=two"; nothing, with a reason in error, when the text is not a clean form.
    static std::optional<FormFields> parse(std::string_view text, std::string& error);

    /// The value of a variable, or null when the form does not carry it.
    const std::string* find(const std::string& name) const;
    /// How many variables the form carries.
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::string> values_;
};

/// A value made of decimal digits only (no sign, no spaces, at most 12 digits), from 0 to
/// high; nothing for any other text or no value.
std::optional<long long> digitsValue(const std::string* text, long long high);

/// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace pondrix::server
