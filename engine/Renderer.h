#pragma once
// Draws the display list with an SDL renderer: antialiased filled polygons, textures,
// rectangular clipping for masks, pictures of a subtree and PNG screenshots.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace px {

class DisplayObject;
class FontLibrary;
class Stage;

/// Drawing on one SDL_Renderer. The renderer and the fonts must outlive this object, and this
/// object must outlive every texture it made.
class Renderer {
public:
    /// Draws with sdl on a device of deviceWidth x deviceHeight pixels and writes text with
    /// fonts.
    Renderer(SDL_Renderer* sdl, FontLibrary& fonts, int deviceWidth, int deviceHeight);

    /// The fonts text fields are drawn with.
    FontLibrary& fonts() const { return fonts_; }

    /// Clears the target with the background colour and draws the stage.
    void drawStage(Stage& stage, Color background);

    /// Fills a convex polygon given in device pixels, with a soft one-pixel rim so its edges
    /// look smooth. colors holds one colour for all points or one per point.
    void fillConvex(const std::vector<Point>& points, const std::vector<Color>& colors);
    /// Draws a texture into a device rectangle with an opacity.
    void drawTexture(const Texture& texture, const Rect& device, double alpha);

    /// Limits drawing to a device rectangle inside the current clip (when active is true);
    /// every push is matched by a popClip.
    void pushClip(const Rect& device, bool active);
    /// Ends the clip of the matching pushClip.
    void popClip();

    /// Draws obj's subtree, whatever obj's own position, scale, alpha and visibility, into a
    /// new picture of the asked area at the asked density. The picture holds straight (not
    /// premultiplied) colours, so shown with ordinary blending it looks like the subtree drawn
    /// directly, soft edges and see-through parts included. No picture holds more pixels than
    /// a few screens of the device (or a side longer than a texture may be): a larger one is
    /// made at a lower density and covers the same area.
    Picture picture(DisplayObject& obj, const PictureRequest& request);
    /// Makes a texture from a surface (the surface stays the caller's).
    TexturePtr textureFromSurface(SDL_Surface* surface);

    /// The colours (0xAARRGGBB, row by row) of a device rectangle of what was drawn last.
    std::vector<std::uint32_t> readPixels(int x, int y, int w, int h);
    /// Writes what was drawn last to a PNG file; false (with a log line) on failure.
    bool savePng(const std::string& path);

    /// The most pixels a picture may hold: four screens of the device.
    std::int64_t maxPicturePixels() const;

private:
    void applyClip();
    SDL_Renderer* sdl_;
    FontLibrary& fonts_;
    int deviceWidth_, deviceHeight_;
    int maxTextureSide_;
    struct Clip {
        Rect rect;
        bool active;
    };
    std::vector<Clip> clips_;
    Rect targetRect_;
};

}  // namespace px
