#pragma once
// Draws the display list with an SDL renderer: antialiased filled polygons, textures,
// rectangular clipping for masks, pictures of a subtree and PNG screenshots.

#include <string>
#include <vector>

#include "engine/Geometry.h"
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
    /// Draws with sdl and writes text with fonts.
    Renderer(SDL_Renderer* sdl, FontLibrary& fonts);

    /// The SDL renderer drawn with.
    SDL_Renderer* sdl() const { return sdl_; }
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

    /// Draws obj (ignoring its own position) into a new fully transparent picture of
    /// pixelWidth x pixelHeight, with obj's content scaled by scale. The picture holds
    /// straight (not premultiplied) colours, so shown with ordinary blending it looks like obj
    /// drawn directly, soft edges and see-through parts included.
    TexturePtr renderToTexture(DisplayObject& obj, int pixelWidth, int pixelHeight, double scale);
    /// Makes a texture from a surface (the surface stays the caller's).
    TexturePtr textureFromSurface(SDL_Surface* surface);

    /// Writes what was drawn last to a PNG file; false (with a log line) on failure.
    bool savePng(const std::string& path);

private:
    void applyClip();
    SDL_Renderer* sdl_;
    FontLibrary& fonts_;
    struct Clip {
        Rect rect;
        bool active;
    };
    std::vector<Clip> clips_;
    Rect targetRect_;
};

}  // namespace px
