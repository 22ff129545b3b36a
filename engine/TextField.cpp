/*
 * Turns marked-up text into a picture of glyphs and keeps it until the text or the scale changes.
 * Setting text stores the markup and raises version_; parse cuts it into runs of one look, layout
 * places the runs on lines, and prepareContent draws the lines into one texture. The measured
 * bounds and the texture each remember the version_ they were made from, so a change to the format
 * or the wrapping fields is sure to show only after version_ is raised as well.
 */
#include "engine/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/FontLibrary.h"
#include "engine/Renderer.h"

namespace px {

namespace {

// Reads the input once and never rescans what it wrote, so "&amp;lt;" becomes "&lt;" and not "<".
// An "&" that starts no entity of the table is copied as it is.
std::string decodeEntities(const std::string& s) {
    static const std::pair<const char*, const char*> table[] = {{"&amp;", "&"},  {"&lt;", "<"},
                                                                {"&gt;", ">"},   {"&quot;", "\""},
                                                                {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool done = false;
        if (s[i] == '&') {
            for (auto& [from, to] : table) {
                std::size_t n = std::char_traits<char>::length(from);
                if (s.compare(i, n, from) == 0) {
                    out += to;
                    i += n;
                    done = true;
                    break;
                }
            }
        }
        if (!done) out += s[i++];
    }
    return out;
}

// Gives an empty string when the key is missing or a quoted value has no closing quote; parse
// takes that as no change of style.
std::string attribute(const std::string& tag, const std::string& key) {
    std::size_t p = tag.find(key + "=");
    if (p == std::string::npos) return {};
    p += key.size() + 1;
    if (p >= tag.size()) return {};
    char q = tag[p];
    if (q == '"' || q == '\'') {
        std::size_t e = tag.find(q, p + 1);
        return e == std::string::npos ? std::string{} : tag.substr(p + 1, e - p - 1);
    }
    std::size_t e = tag.find_first_of(" >", p);
    return tag.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TextField::TextField(FontLibrary& fonts) : fonts_(fonts) {
    mouseEnabled = false;
}

// Escapes the three characters that parse and decodeEntities treat specially, so "a<b" is stored
// as "a&lt;b" and text() gives "a<b" back. Newlines stay and become line breaks.
void TextField::setText(const std::string& plain) {
    std::string escaped;
    for (char c : plain) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    setHtmlText(escaped);
}

void TextField::setHtmlText(const std::string& html) {
    if (html == html_) return;
    html_ = html;
    version_++;
}

std::string TextField::text() const {
    std::string out;
    for (const Run& r : parse(html_, format)) {
        if (r.lineBreak) out += '\n';
        out += r.text;
    }
    return out;
}

std::vector<TextField::Run> TextField::parse(const std::string& html, const TextFormat& base) {
    struct Style {
        Color color;
        bool bold;
        double size;
    };
    // The stack holds one style more than tags: tags[k] opened stack[k + 1]. stack[0] is the base
    // look and is never removed, so stack.back() is valid throughout.
    std::vector<Style> stack{{base.color, base.bold, base.size}};
    std::vector<std::string> tags;  // open tag names, to pop the right style
    std::vector<Run> runs;
    bool pendingBreak = false;
    std::string textBuf;
    auto flush = [&] {
        // A waiting break makes a run even without text. That is how "a<br><br>b" keeps its blank
        // line: the runs are "a", an empty one with a break, and "b" with a break.
        if (textBuf.empty() && !pendingBreak) return;
        Run r{decodeEntities(textBuf), stack.back().color, stack.back().bold, stack.back().size,
              pendingBreak};
        runs.push_back(std::move(r));
        textBuf.clear();
        pendingBreak = false;
    };
    for (std::size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '\n') {
            flush();
            pendingBreak = true;
            ++i;
            continue;
        }
        if (c != '<') {
            textBuf += c;
            ++i;
            continue;
        }
        std::size_t end = html.find('>', i);
        if (end == std::string::npos) {  // a lone "<" is text
            textBuf += c;
            ++i;
            continue;
        }
        std::string tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        std::string lt = lower(tag);
        bool closing = !lt.empty() && lt[0] == '/';
        std::string nameOnly = lt.substr(closing ? 1 : 0);
        nameOnly = nameOnly.substr(0, nameOnly.find_first_of(" /"));
        if (nameOnly == "br") {
            flush();
            pendingBreak = true;
            continue;
        }
        if (nameOnly == "p" && closing) {
            flush();
            pendingBreak = true;
            continue;
        }
        if (nameOnly != "font" && nameOnly != "b") continue;  // other tags are ignored
        flush();
        if (closing) {
            // Searches from the innermost open tag outwards, so nested tags of one name close in
            // the right order. A closing tag that matches none changes nothing.
            for (std::size_t k = tags.size(); k-- > 0;) {
                if (tags[k] == nameOnly) {
                    tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(k));
                    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                    break;
                }
            }
            continue;
        }
        Style s = stack.back();
        if (nameOnly == "b") s.bold = true;
        if (nameOnly == "font") {
            std::string color = attribute(tag, "color");
            // Takes just "#" and six characters, and strtoul must read to the end: "#12x456" stops
            // at the x and leaves the colour alone. Alpha comes from the enclosing style.
            if (color.size() == 7 && color[0] == '#') {
                char* endp = nullptr;
                unsigned long v = std::strtoul(color.c_str() + 1, &endp, 16);
                if (endp && *endp == 0)
                    s.color = Color::hex(static_cast<std::uint32_t>(v), s.color.a);
            }
            std::string size = attribute(tag, "size");
            if (!size.empty()) {
                double v = std::atof(size.c_str());
                if (v > 0) s.size = v;
            }
        }
        // Pushed even when no attribute was usable, so that the closing tag removes its own entry
        // and not an outer one.
        tags.push_back(nameOnly);
        stack.push_back(s);
    }
    flush();
    return runs;
}

std::vector<TextField::Line> TextField::layout(double scale) const {
    const double maxWidth = (wordWrap && fieldWidth > 0) ? fieldWidth * scale : 0;
    std::vector<Line> lines = layoutWithin(scale, maxWidth);
    if (!balanceLines || maxWidth <= 0 || lines.size() < 2) return lines;
    // The narrowest wrap width that keeps the number of lines evens them out, so the last
    // line is never a lone word.
    double lo = 0, hi = maxWidth;
    for (const Line& line : lines)
        lo = std::max(lo, line.width / static_cast<double>(lines.size()));
    // hi is always a width known to give no more lines than the plain wrap, so balancing never
    // adds a line. With lines of 300 and 60 pixels in a 320 pixel field, lo starts at 150 and the
    // gap of 170 is halved 8 times, each step a full layout.
    while (hi - lo > 1) {
        const double mid = (lo + hi) / 2;
        if (layoutWithin(scale, mid).size() > lines.size())
            lo = mid;
        else
            hi = mid;
    }
    return layoutWithin(scale, hi);
}

std::vector<TextField::Line> TextField::layoutWithin(double scale, double maxWidth) const {
    std::vector<Line> lines(1);
    for (const Run& run : parse(html_, format)) {
        if (run.lineBreak) lines.emplace_back();
        // Fonts are asked for in whole point sizes: size 20 at scale 1.33 gives 26.6, so 27.
        // Widths therefore do not grow exactly with the scale.
        int pt = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        TTF_Font* font = fonts_.font(run.bold, pt);
        if (!font) continue;
        // Words are placed one by one so a long run can wrap.
        std::size_t pos = 0;
        const std::string& s = run.text;
        while (pos < s.size()) {
            // Each word keeps the space after it: "one two" becomes "one " and "two". Without
            // wrapping the whole run is one word.
            std::size_t next = maxWidth > 0 ? s.find(' ', pos) : std::string::npos;
            std::string word =
                next == std::string::npos ? s.substr(pos) : s.substr(pos, next - pos + 1);
            pos = next == std::string::npos ? s.size() : next + 1;
            int w = 0, h = 0;
            TTF_SizeUTF8(font, word.c_str(), &w, &h);
            Line* line = &lines.back();
            // A word fits when its letters do; the space after it may hang past the edge.
            // Measured joined to the piece it would extend, as it will be drawn.
            double reach = line->width + w;
            if (maxWidth > 0) {
                const std::string letters = word.substr(0, word.find_last_not_of(' ') + 1);
                const bool joins = !line->pieces.empty() && line->pieces.back().pointSize == pt &&
                                   line->pieces.back().bold == run.bold &&
                                   line->pieces.back().color == run.color;
                int inked = 0, ih = 0;
                TTF_SizeUTF8(font, ((joins ? line->pieces.back().text : "") + letters).c_str(),
                             &inked, &ih);
                reach = (joins ? line->pieces.back().x : line->width) + inked;
            }
            // A word too wide for the field stays whole, since an empty line never breaks. If
            // widths simply add, a 38 pixel word with a 5 pixel space after 60 pixels still fits
            // in 100: reach is 98, though the line's width becomes 103. The next word then starts
            // a new line.
            if (maxWidth > 0 && line->width > 0 && reach > maxWidth) {
                // The line that ends loses its trailing space, so it centres by its letters.
                if (!line->pieces.empty()) {
                    Piece& last = line->pieces.back();
                    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
                    int lw = 0, lh = 0;
                    if (TTF_Font* lf = fonts_.font(last.bold, last.pointSize))
                        TTF_SizeUTF8(lf, last.text.c_str(), &lw, &lh);
                    last.width = lw;
                    line->width = last.x + lw;
                }
                lines.emplace_back();
                // emplace_back may move the lines in memory, so the old pointer must not be used
                // again.
                line = &lines.back();
                while (!word.empty() && word.front() == ' ') word.erase(0, 1);
                TTF_SizeUTF8(font, word.c_str(), &w, &h);
            }
            // A word in the same look extends the last piece, and the joined text is measured
            // afresh, since kerning can make it differ from the sum of its words.
            if (!line->pieces.empty() && line->pieces.back().pointSize == pt &&
                line->pieces.back().bold == run.bold && line->pieces.back().color == run.color) {
                Piece& p = line->pieces.back();
                p.text += word;
                int pw = 0, ph = 0;
                TTF_SizeUTF8(font, p.text.c_str(), &pw, &ph);
                line->width = p.x + pw;
                p.width = pw;
            } else {
                line->pieces.push_back({word, run.color, run.bold, pt, line->width, double(w)});
                line->width += w;
            }
            line->height = std::max(line->height, double(TTF_FontLineSkip(font)));
            line->ascent = std::max(line->ascent, double(TTF_FontAscent(font)));
        }
        // An empty run places no word, so the loop above gave its line no height; without this a
        // blank line would collapse.
        if (s.empty()) {
            lines.back().height = std::max(lines.back().height, double(TTF_FontLineSkip(font)));
            lines.back().ascent = std::max(lines.back().ascent, double(TTF_FontAscent(font)));
        }
    }
    return lines;
}

std::vector<TextField::LineMeasure> TextField::lines() const {
    std::vector<LineMeasure> out;
    for (const Line& line : layout(1.0)) {
        LineMeasure m{{}, line.width};
        for (const Piece& p : line.pieces) m.text += p.text;
        out.push_back(std::move(m));
    }
    return out;
}

double TextField::widthAt(double scale) const {
    if (scale <= 0) return 0;
    double w = 0;
    for (const Line& line : layout(scale)) w = std::max(w, line.width);
    return w / scale;
}

Rect TextField::contentBounds() const {
    if (boundsVersion_ == version_) return bounds_;
    auto lines = layout(1.0);
    double w = 0, h = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        w = std::max(w, lines[i].width);
        h += lines[i].height + (i ? format.leading : 0);
    }
    if (fieldWidth > 0) w = fieldWidth;
    bounds_ = {0, 0, std::ceil(w), std::ceil(h)};
    boundsVersion_ = version_;
    return bounds_;
}

void TextField::prepareContent(Renderer& renderer, const Transform& t) {
    Rect local = contentBounds();
    if (local.empty()) return;
    const double scale = std::abs(t.sy);
    // The scale is compared in hundredths, so a change from 1.331 to 1.334 (both 133) keeps the
    // picture and lets it be stretched slightly.
    const int pointScale = static_cast<int>(std::lround(scale * 100));
    if (!cache_ || cacheVersion_ != version_ || cachePointScale_ != pointScale) {
        auto lines = layout(scale);
        // Unlike the bounds, the picture widens for a line longer than the field, so its glyphs
        // are not cut off.
        double w = fieldWidth > 0 ? fieldWidth * scale : 0, h = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            w = std::max(w, lines[i].width);
            h += lines[i].height + (i ? format.leading * scale : 0);
        }
        int pw = std::max(1, static_cast<int>(std::ceil(w)));
        int ph = std::max(1, static_cast<int>(std::ceil(h)));
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0);
        double lineTop = 0;
        for (const Line& line : lines) {
            double offset = 0;
            if (format.align == TextAlign::Center) offset = std::floor((pw - line.width) / 2);
            if (format.align == TextAlign::Right) offset = pw - line.width;
            for (const Piece& p : line.pieces) {
                TTF_Font* font = fonts_.font(p.bold, p.pointSize);
                if (!font || p.text.empty()) continue;
                SDL_Color c{p.color.r, p.color.g, p.color.b, p.color.a};
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, p.text.c_str(), c);
                if (!glyphs) continue;
                // Glyph pixels are copied with their alpha. Blending them onto the empty surface
                // would store a half-transparent white pixel as grey, and drawing the texture
                // would darken it a second time.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                // Pieces of a line share one baseline: with a line ascent of 30, a piece whose
                // font has an ascent of 18 starts 12 pixels lower.
                SDL_Rect dst{
                    static_cast<int>(std::lround(offset + p.x)),
                    static_cast<int>(std::lround(lineTop + line.ascent - TTF_FontAscent(font))),
                    glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, surface, &dst);
                SDL_FreeSurface(glyphs);
            }
            lineTop += line.height + format.leading * scale;
        }
        cache_ = renderer.textureFromSurface(surface);
        SDL_FreeSurface(surface);
        cacheVersion_ = version_;
        cachePointScale_ = pointScale;
        // Kept in units but taken from the rounded-up pixel size, so that the picture is drawn at
        // its own size: 30 pixels at scale 1.5 are 20 units, which t brings back to 30.
        cacheW_ = pw / scale;
        cacheH_ = ph / scale;
        drawnVersion_ = nextDrawnVersion();
    }
}

Rect TextField::drawnRect(const Transform& t) const {
    // prepareContent returns early on empty bounds and leaves the earlier picture in cache_;
    // testing the bounds keeps that old text from showing.
    if (!cache_ || contentBounds().empty()) return {};
    return t.apply(Rect{0, 0, cacheW_, cacheH_});
}

const Texture* TextField::drawnTexture() const {
    return cache_.get();
}

std::uint64_t TextField::drawnVersion() const {
    return drawnVersion_;
}

void TextField::drawContent(Renderer& renderer, const Transform& t) {
    prepareContent(renderer, t);
    if (cache_ && !contentBounds().empty())
        renderer.drawTexture(*cache_, t.apply(Rect{0, 0, cacheW_, cacheH_}), t.alpha);
}

}  // namespace px
