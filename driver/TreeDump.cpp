/*
 * Walks a display subtree depth first and appends each object to one growing string as a JSON
 * object, with its children nested inside it. Text goes through one quoting helper and numbers
 * through another, which keeps the result parseable.
 */
#include "driver/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/DisplayObject.h"
#include "engine/JsonText.h"

namespace pondrix {

namespace {

void appendEscaped(std::string& out, const std::string& s) {
    out += px::JsonText::quote(s);
}

void appendNumber(std::string& out, double v) {
    // JSON has no spelling for infinity or NaN, so either is written as 0.
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    // Six significant digits: 1234.5678 becomes 1234.57.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

void dump(std::string& out, const px::DisplayObject& o, int depth) {
    std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    out += pad + "{\"name\": ";
    appendEscaped(out, o.name);
    out += ", \"class\": ";
    appendEscaped(out, o.className());
    out += ", \"visible\": ";
    out += o.visible ? "true" : "false";
    out += ", \"alpha\": ";
    appendNumber(out, o.alpha);
    out += ", \"frame\": ";
    appendNumber(out, o.frameNumber());
    out += ", \"text\": ";
    if (o.hasText())
        appendEscaped(out, o.plainText());
    else
        out += "null";
    px::Rect b = o.getBounds(nullptr);
    out += ", \"bounds\": {\"x\": ";
    appendNumber(out, b.x);
    out += ", \"y\": ";
    appendNumber(out, b.y);
    out += ", \"w\": ";
    appendNumber(out, b.w);
    out += ", \"h\": ";
    appendNumber(out, b.h);
    out += "}, \"children\": [";
    const auto& kids = o.children();
    // Without children the array closes as [] on the same line; otherwise the closing bracket is
    // indented to this object's depth.
    if (!kids.empty()) out += "\n";
    for (std::size_t i = 0; i < kids.size(); ++i) {
        dump(out, *kids[i], depth + 1);
        if (i + 1 < kids.size()) out += ",";
        out += "\n";
    }
    if (!kids.empty()) out += pad;
    out += "]}";
}

}  // namespace

std::string TreeDump::toJson(const px::DisplayObject& root) {
    std::string out;
    dump(out, root, 0);
    out += "\n";
    return out;
}

}  // namespace pondrix
