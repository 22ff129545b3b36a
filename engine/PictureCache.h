#pragma once
// Drawings turned into pictures once and shared: a honeycomb cell, a bar or a backdrop is
// drawn as polygons a single time, at the device's density, and then shown as a picture,
// which costs far less to draw every frame than its polygons, above all on the software
// renderer of headless runs.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Picture.h"

namespace px {

class Bitmap;
class DisplayObject;
class Renderer;
class Shape;

/// How a cached picture is shown.
struct PictureOptions {
    /// The drawing covers the whole area (drawn a little past it, so no smooth edge ends
    /// inside): the picture is then copied without blending, which costs far less for a
    /// background, but it cannot fade.
    bool opaque = false;
    /// The drawing is one colour across each row of the area, but for soft side rims (a
    /// vertical gradient): the picture is then kept as a narrow strip, repeated across, the
    /// same pixels.
    bool uniformRows = false;
};

/// Pictures of drawings, one per key; translucent drawings and smooth edges keep their look.
/// Pictures placed by add() are made when first drawn and let go off the stage; trim() then
/// forgets those no one shows, so a screen that is not open holds none. The renderer must
/// outlive the cache and every picture, and the cache every object add() placed.
class PictureCache {
public:
    /// Pictures are made at density device pixels per design unit.
    PictureCache(Renderer& renderer, double density);
    ~PictureCache();

    /// Draws the area (in design units) of a shape's local space.
    using Drawing = std::function<void(Shape&)>;

    /// The picture of the drawing over area, made on the first call for key.
    Picture picture(const std::string& key, const Rect& area, const Drawing& draw,
                    PictureOptions options = {});
    /// Does the next step of making picture() for key ahead of need, so that no one frame
    /// does it all: the first call makes the drawing's own pictures, the next the picture.
    /// False when nothing was left to do (the picture was made already).
    bool prepare(const std::string& key, const Rect& area, const Drawing& draw,
                 PictureOptions options = {});
    /// Adds to parent a picture of the drawing (see picture()) placed over area, untouchable,
    /// sized to whole pixels of the picture. The picture is made when first drawn and let go
    /// while it is off the stage.
    Bitmap& add(DisplayObject& parent, const std::string& key, const Rect& area,
                const Drawing& draw, PictureOptions options = {});

    /// Replaces a shape's polygons, which must lie at non-negative local coordinates, by one
    /// picture of them made at the density the shape is shown at now (the cache's when it is
    /// not on a stage). The picture belongs to the shape alone and is not kept here. An opaque
    /// picture is copied without blending: much cheaper for a full-screen background, but it
    /// cannot fade, and the smooth edge of the drawing shows as a thin line at its border, so
    /// it suits backgrounds that other screens cover.
    void flatten(Shape& shape, PictureOptions options = {}) const;
    /// Makes the pictures a later flatten(shape, options) draws from, so that the two
    /// halves of the work can fall in different frames.
    void prepareFlatten(Shape& shape, PictureOptions options = {}) const;

    /// Device pixels per design unit the pictures are made at.
    double density() const { return density_; }
    /// How many pictures are kept.
    std::size_t size() const { return pictures_.size(); }
    /// Forgets the pictures that nothing shows now; they are made again, the same, when asked.
    void trim();
    /// Forgets the pictures shown by objects placed by add(), when none of those objects is on
    /// a stage now: a picture kept for a screen that is closed holds no memory while another
    /// screen is open. Pictures made ahead for no placed object stay, and so do those held as a
    /// narrow strip, which cost little to keep and as much as the whole to make again.
    void releaseOffStage();
    /// Forgets the picture of key and any drawing prepared for it (those showing it keep it
    /// until they let it go); it is made again, the same, when asked.
    void forget(const std::string& key) {
        pictures_.erase(key);
        drawings_.erase(key);
    }

private:
    /// A drawing prepare() made ready, and the picture's pixels when they are made already.
    struct Prepared {
        std::unique_ptr<DisplayObject> drawing;
        std::vector<std::uint32_t> pixels;
    };
    /// The drawing picture() makes for key, from the one prepare() made when there is one.
    Prepared drawing(const std::string& key, const Drawing& draw);
    PictureRequest request(const Rect& area, PictureOptions options) const;
    /// What flatten() asks of the renderer for shape.
    PictureRequest flattenRequest(const Shape& shape, PictureOptions options) const;
    /// One object placed by add(), alive as long as the source it gave that object.
    struct Placed {
        const Bitmap* bitmap;
    };
    Renderer& renderer_;
    double density_;
    std::map<std::string, Picture> pictures_;
    /// The objects add() placed, per key; expired once the object is gone.
    std::map<std::string, std::vector<std::weak_ptr<Placed>>> placed_;
    /// Drawings prepare() has made ready for pictures still to be made.
    std::map<std::string, Prepared> drawings_;
};

}  // namespace px
