#pragma once
// A text on screen with simple HTML markup: <font color="#rrggbb" size="n">, <b>, <br>, and the
// entities &amp; &lt; &gt; &quot; &apos;. It sizes itself from the left: its bounds start at
// its origin and grow to the right and down. Glyphs are drawn at the device's resolution.

#include <string>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace px {

class FontLibrary;

/// Horizontal placement of the lines inside the field's width.
enum class TextAlign { Left, Center, Right };

/// The look a text starts from; markup changes colour, size and weight per run.
struct TextFormat {
    double size = 20;                    ///< point size in units
    Color color = Color::hex(0xFFFFFF);  ///< colour of text outside <font> tags
    bool bold = false;                   ///< weight of text outside <b> tags
    TextAlign align = TextAlign::Left;   ///< placement of the lines
    double leading = 0;                  ///< extra space between lines, in units
};

/// A live text field. The fonts must outlive it.
class TextField : public DisplayObject {
public:
    /// An empty field drawn with fonts.
    explicit TextField(FontLibrary& fonts);

    /// The look the text starts from; call invalidate after changing it.
    TextFormat format;
    /// Width of the field for wrapping and alignment; 0 sizes the field to its longest line.
    double fieldWidth = 0;
    /// Whether lines wrap at word boundaries inside fieldWidth.
    bool wordWrap = false;
    /// Whether wrapped lines are evened out: as many lines as fieldWidth needs, each about as
    /// long as the others.
    bool balanceLines = false;

    /// Sets plain text (markup characters are shown as they are).
    void setText(const std::string& plain);
    /// Sets text with markup.
    void setHtmlText(const std::string& html);
    /// The text without markup.
    std::string text() const;
    /// The text as markup (plain text set with setText comes back escaped).
    const std::string& htmlText() const { return html_; }
    /// Call after changing format, fieldWidth or wordWrap.
    void invalidate() { version_++; }
    /// Frees the drawn picture of the glyphs (it is made again when next drawn); used once a
    /// snapshot has taken the field's place, so hidden fields hold no pictures.
    void releasePicture() { cache_.reset(); }

    /// The laid-out lines, from the origin to the right and down.
    Rect contentBounds() const override;
    /// Draws the glyphs at the device's resolution, remaking the picture when needed.
    void drawContent(Renderer& renderer, const Transform& t) override;
    /// Brings the picture up to date for t.
    void prepareContent(Renderer& renderer, const Transform& t) override;
    /// Where the picture is drawn under t.
    Rect drawnRect(const Transform& t) const override;
    /// The picture drawn.
    const Texture* drawnTexture() const override;
    /// Changes with the picture.
    std::uint64_t drawnVersion() const override;

    /// The class name shown in tree dumps.
    const char* className() const override { return "TextField"; }
    /// Always true: the field has text to dump.
    bool hasText() const override { return true; }
    /// The text without markup, for tree dumps.
    std::string plainText() const override { return text(); }

    /// One stretch of text in one look.
    struct Run {
        std::string text;        ///< the characters, entities decoded
        Color color;             ///< colour of the run
        bool bold = false;       ///< whether the run is bold
        double size = 0;         ///< point size in units
        bool lineBreak = false;  ///< a break before this run
    };
    /// One laid-out line: its characters and its width in units.
    struct LineMeasure {
        std::string text;
        double width = 0;
    };
    /// The laid-out lines, top to bottom.
    std::vector<LineMeasure> lines() const;
    /// The longest line's width in units as drawn at scale device pixels a unit: the glyphs'
    /// hinting makes it differ a little from the width at scale 1.
    double widthAt(double scale) const;
    /// The runs of a marked-up text starting from a format (exposed for tests).
    static std::vector<Run> parse(const std::string& html, const TextFormat& base);

protected:
    /// The picture is made again when next drawn.
    void releaseOwnPicture() override { releasePicture(); }

private:
    struct Piece {
        std::string text;
        Color color;
        bool bold;
        int pointSize;
        double x, width;
    };
    struct Line {
        std::vector<Piece> pieces;
        double width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> layout(double scale) const;
    std::vector<Line> layoutWithin(double scale, double maxWidth) const;

    FontLibrary& fonts_;
    std::string html_;
    unsigned version_ = 0;
    // Drawn picture cache, remade when the content or the device scale changes.
    TexturePtr cache_;
    unsigned cacheVersion_ = ~0u;
    int cachePointScale_ = 0;
    double cacheW_ = 0, cacheH_ = 0;
    std::uint64_t drawnVersion_ = 0;
    // Measured bounds cache.
    mutable unsigned boundsVersion_ = ~0u;
    mutable Rect bounds_;
};

}  // namespace px
