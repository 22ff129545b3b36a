#include "shell/JsonLineAnalyticsBackend.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace pondrix {

namespace {

std::string field(const char* name, const AnalyticsText& value) {
    return std::string(",\"") + name +
           "\":" + (value ? JsonLineAnalyticsBackend::quote(*value) : std::string("null"));
}

std::string number(const char* name, std::optional<double> value) {
    std::string text = "null";
    if (value && std::isfinite(*value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", *value);
        text = buf;
    }
    return std::string(",\"") + name + "\":" + text;
}

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a well-formed one.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    unsigned min;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    unsigned cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

JsonLineAnalyticsBackend::JsonLineAnalyticsBackend(std::string path,
                                                   std::function<std::int64_t()> clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

std::string JsonLineAnalyticsBackend::quote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t n = sequenceLength(text, i);
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

void JsonLineAnalyticsBackend::start(const std::string&) {
    // The tracking id belongs to the phone service; the log needs none.
}

void JsonLineAnalyticsBackend::write(const char* hit, const std::string& fields) {
    if (failed_) return;
    if (!out_.is_open()) {
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            px::logLine("analytics: cannot open " + path_ + "; hits are not logged");
            return;
        }
    }
    out_ << "{\"time\":" << clock_() << ",\"hit\":\"" << hit << '"' << fields << "}\n";
    out_.flush();  // each line is whole on disk as soon as it is sent
}

void JsonLineAnalyticsBackend::event(const AnalyticsText& category, const AnalyticsText& action,
                                     const AnalyticsText& label, std::optional<double> value,
                                     const AnalyticsText& extraParams) {
    write("event", field("category", category) + field("action", action) + field("label", label) +
                       number("value", value) + field("extra", extraParams));
}

void JsonLineAnalyticsBackend::screenView(const std::string& screenName,
                                          const AnalyticsText& extraParams) {
    write("screen", field("screen", screenName) + field("extra", extraParams));
}

void JsonLineAnalyticsBackend::social(const AnalyticsText& network, const AnalyticsText& action,
                                      const AnalyticsText& target,
                                      const AnalyticsText& extraParams) {
    write("social", field("network", network) + field("action", action) + field("target", target) +
                        field("extra", extraParams));
}

}  // namespace pondrix
