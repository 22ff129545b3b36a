#pragma once
// Draws the display list with an SDL renderer: antialiased filled polygons, textures,
// rectangular clipping for masks, pictures of a subtree and PNG screenshots.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/PreparedRasters.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace px {

class ChangedArea;
class FontLibrary;
class PictureMaker;
class PolygonRaster;
class Stage;

/// Drawing on one SDL_Renderer. The renderer and the fonts must outlive this object, and this
/// object must outlive every texture it made.
class Renderer {
public:
    /// Draws with sdl on a device of deviceWidth x deviceHeight pixels and writes text with
    /// fonts. screen, when given, is the surface a software renderer draws into (it must
    /// outlive this object): faded pictures are then blended into it directly.
    Renderer(SDL_Renderer* sdl, FontLibrary& fonts, int deviceWidth, int deviceHeight,
             SDL_Surface* screen = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The fonts text fields are drawn with.
    FontLibrary& fonts() const { return fonts_; }
    /// Rasters of vector art made ahead of the images that show them.
    PreparedRasters& preparedRasters() { return preparedRasters_; }

    /// Draws the stage over the background colour. A retained renderer redraws only where
    /// something changed since the last frame (all of it when full is true) and nothing at
    /// all when nothing changed; returns whether anything was drawn.
    bool drawStage(Stage& stage, Color background, bool full = false);
    /// Whether frames redraw only what changed. A screen that does not keep its pixels once
    /// shown (a window's back buffer) is drawn through a texture of the stage that keeps
    /// them, copied whole to the screen at the end of each frame.
    void setRetained(bool retained, bool screenKeepsPixels = true);
    /// Whether a renderer that blends on the CPU may draw a picture in cheaper pieces (opaque
    /// parts copied, a stretched copy kept), the same pixels; on unless turned off, which draws
    /// every picture in one call.
    void setCheapDraws(bool on) { cheapDraws_ = on; }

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
    /// The same picture from its pixels when picturePixels() made them already for the same
    /// request (else as picture() makes it).
    Picture picture(DisplayObject& obj, const PictureRequest& request,
                    std::vector<std::uint32_t> pixels);
    /// The pixels picture() would show for obj, when what obj draws is one shape covering the
    /// picture opaquely (which needs nothing else drawn); empty, and nothing made, otherwise.
    std::vector<std::uint32_t> picturePixels(const DisplayObject& obj,
                                             const PictureRequest& request);
    /// Makes what picture() would draw obj's subtree from for the same request (the pictures of
    /// its shapes and texts), without making the picture: a frame can do the one and a later
    /// frame the other, each costing about half.
    void preparePicture(DisplayObject& obj, const PictureRequest& request);
    /// The local rectangle picture() would cover for the same request, without drawing: a
    /// picture can be placed now and made only when it is first shown.
    Rect pictureArea(const DisplayObject& obj, const PictureRequest& request) const;
    /// Makes a texture from a surface (the surface stays the caller's).
    TexturePtr textureFromSurface(SDL_Surface* surface);
    /// Makes a texture from width x height pixels (0xAARRGGBB, straight colours, row by row).
    TexturePtr textureFromPixels(const std::vector<std::uint32_t>& pixels, int width, int height);
    /// Makes a texture of what was filled into raster (emptying it), as textureFromPixels
    /// would of its pixels. The pixels go into reuse instead when it is a texture of the same
    /// size made here from pixels that nobody else holds (its old pixels are then gone).
    TexturePtr textureFromRaster(PolygonRaster& raster, TexturePtr reuse);
    /// Replaces all pixels of a texture made by textureFromPixels, of the same size; false
    /// when that failed.
    bool updatePixels(Texture& texture, const std::vector<std::uint32_t>& pixels);
    /// The device rectangle drawn into now: the screen, or the picture being made.
    const Rect& targetRect() const { return targetRect_; }

    /// The width in pixels of what the renderer shows (a window's own pixels, which may be
    /// fewer than the stage's).
    int outputWidth() const;
    /// The height in pixels of what the renderer shows.
    int outputHeight() const;
    /// The colours (0xAARRGGBB, row by row) of a rectangle of what was drawn last, in the
    /// output's own pixels.
    std::vector<std::uint32_t> readPixels(int x, int y, int w, int h);
    /// Writes what was drawn last to a PNG file; false (with a log line) on failure.
    bool savePng(const std::string& path);
    /// Writes texture to a PNG file of width x height pixels: scaled to fit with its
    /// proportions kept, centred, over background. False (with a log line) on failure.
    bool saveTexturePng(const Texture& texture, int width, int height, Color background,
                        const std::string& path);

    /// The most pixels a picture may hold: four screens of the device.
    std::int64_t maxPicturePixels() const;

private:
    friend class PictureMaker;
    /// The pixels of the colour between the rims that a picture of uniform rows keeps.
    static constexpr int kStripWidth = 64;
    /// Draws a picture held as a strip over a device rectangle, repeated across.
    void drawColumns(const Texture& texture, const Rect& device);
    /// A texture whose pixels a faded copy can read, when there is a screen to blend into;
    /// nullptr otherwise or on failure.
    SDL_Texture* readableTexture(unsigned format, int width, int height) const;
    /// The device pixels the current clip lets through.
    PixelRect clipPixels() const;
    /// Notes where a picture made from pixels is opaque, when drawing can use it.
    void findOpaqueBands(Texture& texture, const void* pixels, int pitch,
                         std::uint32_t alphaMask) const;
    void applyClip();
    /// Writes a surface to path; the reason of a failure, or empty.
    static std::string writeSurface(SDL_Surface* surface, const std::string& path);
    SDL_Renderer* sdl_;
    FontLibrary& fonts_;
    PreparedRasters preparedRasters_;
    SDL_Surface* screen_;  // the software renderer's own pixels, or nullptr
    /// Draws the stage into the current target (the screen or the kept frame).
    bool drawFrame(Stage& stage, Color background, bool full);
    /// The texture frames are kept in, made or remade at the stage's size; nullptr when
    /// drawing straight to the screen.
    SDL_Texture* keptFrame(const Stage& stage);
    void drawWhole(Stage& stage, Color background);
    /// Adds to changed where this frame's pieces differ from the last frame's, matched by object.
    void addChanges(ChangedArea& changed);
    void drawChanged(Color background, const std::vector<Rect>& changed);
    /// Limits drawing to r within the masks over part, as drawing the tree would.
    void clipToPart(const Rect& r, const DrawnPart& part);
    int deviceWidth_, deviceHeight_;
    bool retained_ = false;
    bool throughTexture_ = false;   // frames are kept in frame_ and copied to the screen
    SDL_Texture* frame_ = nullptr;  // owned
    int frameW_ = 0, frameH_ = 0;
    bool haveFrame_ = false;  // the target holds a whole frame over lastBackground_
    Color lastBackground_;
    std::vector<DrawnPart> lastFrame_;
    std::vector<DrawnPart> now_;                                       // the frame being drawn
    std::unordered_map<const DisplayObject*, std::size_t> lastIndex_;  // in lastFrame_
    int maxTextureSide_;
    bool cpuBlending_ = false;  // the software renderer: blending costs a pass over each pixel
    bool cheapDraws_ = true;
    struct Clip {
        Rect rect;
        bool active;
    };
    std::vector<Clip> clips_;
    std::vector<const DisplayObject*> masks_;  // the masked objects over a part, innermost first
    Rect targetRect_;
    std::unique_ptr<PictureMaker> pictures_;
};

}  // namespace px
