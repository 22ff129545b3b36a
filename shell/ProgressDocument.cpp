#include "shell/ProgressDocument.h"

#include "engine/Utf8.h"
#include "shell/XmlText.h"

namespace pondrix {
namespace {

/// Collects the serializer's output in one string.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

std::string textOf(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.out);
}

std::string safeName(std::string_view name) {
    std::string s = px::Utf8::clean(name);
    for (char& c : s) {
        if (c == '#') c = '_';
    }
    return s;
}

}  // namespace

bool ProgressDocument::parse(std::string_view text, std::string& reason) {
    pugi::xml_document fresh;
    if (!XmlText::parse(text, fresh, reason)) return false;
    pugi::xml_node top = fresh.document_element();
    if (!top || std::string_view(top.name()) != "update") {
        reason = "the root element is not update";
        return false;
    }
    bool anotherRoot = false;
    for (pugi::xml_node n = top.next_sibling(); n; n = n.next_sibling()) {
        anotherRoot = anotherRoot || n.type() == pugi::node_element;
    }
    if (anotherRoot) {
        reason = "more than one root element";
        return false;
    }
    if (!top.child("data")) {
        reason = "update has no data element";
        return false;
    }
    if (!top.child("words")) {
        reason = "update has no words element";
        return false;
    }
    // The XML reader passes broken bytes through and turns references such as &#xD800; into
    // bytes that are not UTF-8; the save file could never be read back with them.
    if (std::size_t bad = px::Utf8::firstInvalid(textOf(fresh)); bad != px::Utf8::npos) {
        reason = "holds text that is not UTF-8 (at offset " + std::to_string(bad) +
                 " of the document's text)";
        return false;
    }
    doc_ = std::move(fresh);
    reason.clear();
    return true;
}

std::string ProgressDocument::field(const char* name) const {
    return data().child(name).text().get();
}

void ProgressDocument::setField(const char* name, std::string_view value) {
    pugi::xml_node d = data();
    if (!d) return;
    pugi::xml_node child = d.child(name);
    if (!child) child = d.append_child(name);
    child.text().set(std::string(value).c_str());
}

std::size_t ProgressDocument::levelCount() const {
    std::size_t n = 0;
    for (pugi::xml_node l = words().child("level"); l; l = l.next_sibling("level")) ++n;
    return n;
}

pugi::xml_node ProgressDocument::level(std::size_t i) const {
    pugi::xml_node l = words().child("level");
    for (; l && i > 0; --i) l = l.next_sibling("level");
    return l;
}

pugi::xml_node ProgressDocument::game(std::size_t i, std::size_t q) const {
    pugi::xml_node g = level(i).child("game");
    for (; g && q > 0; --q) g = g.next_sibling("game");
    return g;
}

std::size_t ProgressDocument::addNewLevels(std::size_t levelCount) {
    pugi::xml_node w = words();
    if (!w) return 0;
    std::size_t have = this->levelCount();
    std::size_t added = 0;
    for (; have < levelCount; ++have, ++added) {
        pugi::xml_node l = w.append_child("level");
        l.append_attribute("done") = "0";
        for (std::size_t q = 0; q < kGamesPerLevel; ++q) {
            pugi::xml_node g = l.append_child("game");
            g.append_attribute("done") = "0";
            g.append_attribute("hints") = "-1";
        }
    }
    return added;
}

std::string ProgressDocument::makeIdentifier(std::string_view maker, std::string_view model,
                                             std::mt19937& random) {
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id =
        model.empty() ? std::string("PC#PC#") : safeName(maker) + "#" + safeName(model) + "#";
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> symbol(0, 35);
    id.push_back(kSymbols[digit(random)]);
    for (int k = 0; k < 11; ++k) id.push_back(kSymbols[symbol(random)]);
    return id;
}

bool ProgressDocument::needsIdentifier() const {
    pugi::xml_node id = data().child("uniqueID");
    return !id || std::string_view(id.text().get()).size() < 5;
}

std::string ProgressDocument::playerId() const {
    std::string_view id = data().child("uniqueID").text().get();
    std::size_t first = id.find('#');
    if (first == std::string_view::npos) return {};
    std::size_t second = id.find('#', first + 1);
    if (second == std::string_view::npos) return {};
    std::size_t third = id.find('#', second + 1);
    return std::string(id.substr(
        second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
}

std::string ProgressDocument::serialize() const {
    return textOf(doc_);
}

}  // namespace pondrix
