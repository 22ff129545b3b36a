#include "engine/PictureMaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/DisplayObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Shape.h"

namespace px {

namespace {
// Blending into a clear picture leaves each pixel's colour multiplied by its coverage (it was
// blended over transparent black); shown with ordinary blending that would darken every soft
// edge and see-through part a second time, so the colours are divided back out, once.
// Returns whether any pixel changed.
bool straighten(std::vector<Uint32>& argb) {
    bool changed = false;
    for (Uint32& p : argb) {
        const Uint32 a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
            straight(p & 0xFF);
        changed = true;
    }
    return changed;
}

// Whether every row of a width x height picture is one colour between its first and last
// pixels (those may differ: the soft rims of a gradient ending inside the picture).
bool rowsUniform(const std::vector<Uint32>& argb, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const auto row = argb.begin() + static_cast<std::ptrdiff_t>(y) * width;
        if (std::find_if(row + 1, row + width - 1,
                         [body = row[1]](Uint32 p) { return p != body; }) != row + width - 1)
            return false;
    }
    return true;
}
}  // namespace

PictureMaker::PictureMaker(Renderer& renderer) : r_(renderer) {}

Rect PictureMaker::requestedArea(const DisplayObject& obj, const PictureRequest& request) {
    if (!request.area.empty()) return request.area;
    const Rect b = obj.localBounds();
    return {0, 0, std::max(0.0, b.right()), std::max(0.0, b.bottom())};
}

PictureMaker::PictureSize PictureMaker::sizeFor(const Rect& area, double density) const {
    // A picture larger than the device can show is made more coarsely over the same area, so
    // an absurd screen size never asks for gigabytes.
    double k = density;
    const double most = static_cast<double>(r_.maxPicturePixels());
    k = std::min({k, std::sqrt(most / (area.w * area.h)), r_.maxTextureSide_ / area.w,
                  r_.maxTextureSide_ / area.h});
    auto side = [&k](double units) { return std::max(1.0, std::ceil(units * k)); };
    // Whole pixels round up: a few steps down keep the rounded size within the bounds too.
    for (int step = 0;
         step < 400 && (side(area.w) * side(area.h) > most || side(area.w) > r_.maxTextureSide_ ||
                        side(area.h) > r_.maxTextureSide_);
         ++step)
        k *= 0.99;
    return {k, static_cast<int>(side(area.w)), static_cast<int>(side(area.h))};
}

Rect PictureMaker::area(const DisplayObject& obj, const PictureRequest& request) const {
    const Rect area = requestedArea(obj, request);
    if (area.empty() || !(request.density > 0)) return area;
    const PictureSize size = sizeFor(area, request.density);
    return {area.x, area.y, size.pixelWidth / size.density, size.pixelHeight / size.density};
}

namespace {
// The transform that puts the area's corner at a picture's origin, at k pixels a unit.
Transform pictureOrigin(const Rect& area, double k) {
    return {k, k, -area.x * k, -area.y * k, 1};
}
}  // namespace

void PictureMaker::prepare(DisplayObject& obj, const PictureRequest& request) {
    const Rect area = requestedArea(obj, request);
    if (area.empty() || !(request.density > 0)) return;
    const PictureSize size = sizeFor(area, request.density);
    const double k = size.density;
    // What is drawn there may depend on the target's size, as it will when the picture is made.
    const Rect savedTarget = r_.targetRect_;
    r_.targetRect_ = {0, 0, double(size.pixelWidth), double(size.pixelHeight)};
    obj.prepareSubtree(r_, pictureOrigin(area, k));
    r_.targetRect_ = savedTarget;
}

std::vector<std::uint32_t> PictureMaker::shapePixels(const DisplayObject& obj,
                                                     const PictureRequest& request) {
    const Rect area = requestedArea(obj, request);
    if (area.empty() || !(request.density > 0)) return {};
    const PictureSize size = sizeFor(area, request.density);
    std::vector<std::uint32_t> pixels;
    const Rect savedTarget = r_.targetRect_;
    r_.targetRect_ = {0, 0, double(size.pixelWidth), double(size.pixelHeight)};
    Shape::opaquePictureOf(obj, r_, pictureOrigin(area, size.density), size.pixelWidth,
                           size.pixelHeight, pixels);
    r_.targetRect_ = savedTarget;
    return pixels;
}

Picture PictureMaker::picture(DisplayObject& obj, const PictureRequest& request,
                              std::vector<std::uint32_t> made) {
    const Rect area = requestedArea(obj, request);
    if (area.empty() || !(request.density > 0)) return {nullptr, area};
    const PictureSize size = sizeFor(area, request.density);
    const double k = size.density;
    const int pixelWidth = size.pixelWidth;
    const int pixelHeight = size.pixelHeight;
    const Rect covered{area.x, area.y, pixelWidth / k, pixelHeight / k};

    const int pitch = pixelWidth * 4;
    SDL_Texture* tex = nullptr;  // the target the picture is drawn into, when it is drawn
    // One opaque shape is its own picture: no trip through a target and back.
    const std::size_t count = static_cast<std::size_t>(pixelWidth) * pixelHeight;
    if (made.size() != count) made = shapePixels(obj, request);
    bool read = made.size() == count;
    std::vector<Uint32> pixels = read ? std::move(made) : std::vector<Uint32>{};
    if (!read) {
        tex = SDL_CreateTexture(r_.sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                pixelWidth, pixelHeight);
        if (!tex) {
            logLine(std::string("renderer: cannot make a picture: ") + SDL_GetError());
            return {nullptr, covered};
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(r_.sdl_);
        auto savedClips = r_.clips_;
        const Rect savedTarget = r_.targetRect_;
        SDL_SetRenderTarget(r_.sdl_, tex);
        r_.targetRect_ = {0, 0, double(pixelWidth), double(pixelHeight)};
        r_.clips_.clear();
        SDL_RenderSetClipRect(r_.sdl_, nullptr);
        SDL_SetRenderDrawColor(r_.sdl_, 0, 0, 0, 0);
        SDL_RenderClear(r_.sdl_);
        obj.drawSubtree(r_, pictureOrigin(area, k));
        pixels.resize(static_cast<std::size_t>(pixelWidth) * pixelHeight);
        read = SDL_RenderReadPixels(r_.sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    pitch) == 0;
        SDL_SetRenderTarget(r_.sdl_, previous);
        r_.clips_ = savedClips;
        r_.targetRect_ = savedTarget;
        r_.applyClip();
    }
    const bool straightened = read && straighten(pixels);
    bool column = false;
    if (read && pixelWidth > Renderer::kStripWidth + 2 && request.uniformRows &&
        rowsUniform(pixels, pixelWidth, pixelHeight)) {
        // A narrow strip stands for the whole: each row's first pixel, a few pixels of the
        // colour between, and its last pixel.
        constexpr std::size_t kept = Renderer::kStripWidth + 2;
        std::vector<Uint32> strip(static_cast<std::size_t>(pixelHeight) * kept);
        for (std::size_t y = 0; y < static_cast<std::size_t>(pixelHeight); ++y) {
            const std::size_t row = y * static_cast<std::size_t>(pixelWidth);
            std::fill_n(strip.begin() + static_cast<std::ptrdiff_t>(y * kept), kept,
                        pixels[row + 1]);
            strip[y * kept] = pixels[row];
            strip[y * kept + kept - 1] = pixels[row + static_cast<std::size_t>(pixelWidth) - 1];
        }
        SDL_Texture* held = SDL_CreateTexture(r_.sdl_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, int{kept}, pixelHeight);
        if (held && SDL_UpdateTexture(held, nullptr, strip.data(), int{kept} * 4) == 0) {
            if (tex) SDL_DestroyTexture(tex);
            tex = held;
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
            column = true;
        } else if (held) {
            SDL_DestroyTexture(held);
        }
    }
    // Where faded pictures blend straight into the screen, the picture moves into a texture
    // whose pixels can be read.
    bool readable = false;
    if (read && !column) {
        if (SDL_Texture* own =
                r_.readableTexture(SDL_PIXELFORMAT_ARGB8888, pixelWidth, pixelHeight)) {
            readable = SDL_UpdateTexture(own, nullptr, pixels.data(), pitch) == 0;
            if (SDL_Texture* spare = readable ? tex : own) SDL_DestroyTexture(spare);
            if (readable) {
                tex = own;
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            }
        }
    }
    if (!tex) {
        // Pixels taken straight from a shape go into a texture of their own.
        tex = SDL_CreateTexture(r_.sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                pixelWidth, pixelHeight);
        if (!tex || SDL_UpdateTexture(tex, nullptr, pixels.data(), pitch) != 0) {
            logLine(std::string("renderer: cannot make a picture: ") + SDL_GetError());
            if (tex) SDL_DestroyTexture(tex);
            return {nullptr, covered};
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // A picture that cannot be corrected is still shown, only with darker soft edges.
    if (!read || (straightened && !column && !readable &&
                  SDL_UpdateTexture(tex, nullptr, pixels.data(), pitch) != 0))
        logLine(std::string("renderer: cannot correct a picture's colours: ") + SDL_GetError());
    auto texture = std::shared_ptr<Texture>(new Texture(tex, pixelWidth, pixelHeight));
    texture->column_ = column;
    texture->readable_ = readable;
    if (column) texture->smoothing_ = 0;
    if (read && !request.opaque) r_.findOpaqueBands(*texture, pixels.data(), pitch, 0xFF000000u);
    if (request.opaque) texture->setOpaque(true);
    return {std::move(texture), covered};
}

}  // namespace px
