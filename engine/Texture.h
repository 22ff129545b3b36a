#pragma once
// A picture on the GPU (or in the software renderer), shared by the objects that show it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/OpaqueBands.h"

struct SDL_Texture;

namespace px {

class Renderer;

/// Owns one picture of the renderer that made it, which must outlive it. Only the renderer
/// makes and draws textures; everyone else sees their size and how they are shown.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// How many textures exist now (pictures a run keeps, counted whatever their size).
    static std::size_t liveCount();
    /// Width in pixels (of the picture shown, even when only a strip of it is held).
    int pixelWidth() const { return w_; }
    /// Height in pixels.
    int pixelHeight() const { return h_; }
    /// Smooth (linear filtering) or sharp (nearest pixel) scaling when drawn at another size.
    void setSmoothing(bool smooth);
    /// Opaque pictures are copied without blending: much cheaper for a full-screen backdrop,
    /// but they cannot fade.
    void setOpaque(bool opaque);
    /// Whether it is copied without blending.
    bool opaque() const { return opaque_; }
    /// Whether only a narrow strip is held, every row being one colour between its first and
    /// last pixels: the rims and a few pixels between, repeated across its width (stretched,
    /// always with the nearest pixel, when shown at another size), show the whole.
    bool heldAsStrip() const { return column_; }
    /// Where the picture is opaque, as far as a renderer that blends on the CPU copies it there
    /// instead of blending (nothing on other renderers).
    const OpaqueBands& opaqueBands() const { return bands_; }

private:
    friend class Renderer;
    friend class CheapDraws;
    friend class FadedCopy;
    friend class PictureMaker;
    /// Takes ownership of tex, which is pixelWidth x pixelHeight pixels.
    Texture(SDL_Texture* tex, int pixelWidth, int pixelHeight);
    SDL_Texture* tex_;
    int w_, h_;
    bool opaque_ = false;
    bool column_ = false;
    int smoothing_ = -1;     // the scale mode last set, so drawing sets it only when it changes
    bool readable_ = false;  // a streaming texture of the software renderer: its pixels in reach
    // For a renderer that blends on the CPU: where the picture is opaque, so it is copied
    // there; and a copy stretched to the size it was last drawn at twice running, made as
    // drawing stretches it, so a picture drawn at one size frame after frame is only blended.
    // Pictures given as pixels (a shape's) are not searched: many are remade every frame, and
    // the software screen's own blend copies their opaque pixels anyway.
    mutable OpaqueBands bands_;
    mutable SDL_Texture* stretched_ = nullptr;  // owned
    mutable int stretchedW_ = 0, stretchedH_ = 0;
    mutable int askedW_ = 0, askedH_ = 0;
};

/// Textures are shared between a cache and the objects drawing them.
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace px
