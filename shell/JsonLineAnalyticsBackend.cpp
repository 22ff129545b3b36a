/*
 * Appends each analytics hit to a local file as one JSON object per line. The three hit methods
 * build their fields as text with field and number, and write puts the time and kind of hit in
 * front. The file is opened at the first hit, so a run without hits doesn't touch it.
 */
#include "shell/JsonLineAnalyticsBackend.h"

#include <cmath>
#include <cstdio>

#include "engine/JsonText.h"
#include "engine/Log.h"

namespace pondrix {

namespace {

// Starts with a comma because write always puts "time" and "hit" before it. A missing value
// becomes null, so every line of one kind has the same keys.
std::string field(const char* name, const AnalyticsText& value) {
    return std::string(",\"") + name +
           "\":" + (value ? px::JsonText::quote(*value) : std::string("null"));
}

std::string number(const char* name, std::optional<double> value) {
    std::string text = "null";
    // JSON has no form for NaN or infinity, so these become null too.
    if (value && std::isfinite(*value)) {
        char buf[32];
        // Seventeen significant digits let any double be read back exactly; the longest result,
        // about 24 characters, fits the buffer.
        std::snprintf(buf, sizeof buf, "%.17g", *value);
        text = buf;
    }
    return std::string(",\"") + name + "\":" + text;
}

}  // namespace

JsonLineAnalyticsBackend::JsonLineAnalyticsBackend(std::string path,
                                                   std::function<std::int64_t()> clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

void JsonLineAnalyticsBackend::start(const std::string&) {
    // The tracking id belongs to the phone service; the log needs none.
}

void JsonLineAnalyticsBackend::write(const char* hit, const std::string& fields) {
    // One failed opening ends logging for this object's life, so the message below appears once
    // and not at each hit.
    if (failed_) return;
    if (!out_.is_open()) {
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            px::logLine("analytics: cannot open " + path_ + "; hits are not logged");
            return;
        }
    }
    // The hit name goes in unescaped, so it must stay a plain word such as "event".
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
