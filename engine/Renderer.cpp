#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/ChangedArea.h"
#include "engine/CheapDraws.h"
#include "engine/DisplayObject.h"
#include "engine/FadedCopy.h"
#include "engine/Log.h"
#include "engine/PictureMaker.h"
#include "engine/PolygonRaster.h"
#include "engine/Stage.h"

namespace px {

Renderer::Renderer(SDL_Renderer* sdl, FontLibrary& fonts, int deviceWidth, int deviceHeight,
                   SDL_Surface* screen)
    : sdl_(sdl),
      fonts_(fonts),
      // Blending into the screen directly knows only plain 0xAARRGGBB pixels.
      screen_(sdl && screen && screen->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                      !SDL_MUSTLOCK(screen)
                  ? screen
                  : nullptr),
      deviceWidth_(deviceWidth),
      deviceHeight_(deviceHeight) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // The software renderer names no limit; its surfaces stay sane below this.
    SDL_RendererInfo info{};
    const bool known = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0;
    maxTextureSide_ = known && info.max_texture_width > 0 && info.max_texture_height > 0
                          ? std::min(info.max_texture_width, info.max_texture_height)
                          : 16384;
    cpuBlending_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pictures_ = std::make_unique<PictureMaker>(*this);
}

Renderer::~Renderer() {
    if (frame_) SDL_DestroyTexture(frame_);
}

void Renderer::setRetained(bool retained, bool screenKeepsPixels) {
    retained_ = retained;
    throughTexture_ = retained && !screenKeepsPixels;
    haveFrame_ = false;
}

SDL_Texture* Renderer::keptFrame(const Stage& stage) {
    if (!throughTexture_) return nullptr;
    const int w = stage.stageWidth(), h = stage.stageHeight();
    if (frame_ && frameW_ == w && frameH_ == h) return frame_;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    frameW_ = w;
    frameH_ = h;
    haveFrame_ = false;
    if (!frame_) {
        // Every frame is then drawn whole, straight to the screen.
        logLine(std::string("renderer: cannot keep frames, drawing each whole: ") + SDL_GetError());
        throughTexture_ = retained_ = false;
        return nullptr;
    }
    // The kept frame is opaque: it replaces the screen's pixels.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return frame_;
}

bool Renderer::drawStage(Stage& stage, Color background, bool full) {
    SDL_SetRenderTarget(sdl_, keptFrame(stage));
    const bool drawn = drawFrame(stage, background, full);
    if (frame_ && throughTexture_) {
        // The screen loses its pixels once shown: the whole kept frame goes to it each time,
        // scaled from stage pixels to the window's own.
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
        SDL_RenderClear(sdl_);
        SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    }
    return drawn;
}

namespace {

// Where a piece can change pixels: its rectangle, within its mask.
Rect area(const DrawnPart& p) {
    return p.clipped ? p.rect.intersected(p.clip) : p.rect;
}

// Whether a piece copies its own pixels over all of r, whatever lay beneath. The pixels it
// surely sets stay a pixel inside its rectangle, however its corner is rounded.
bool covers(const DrawnPart& p, const Rect& r) {
    if (!p.opaque) return false;
    const double l = std::ceil(p.drawn.x) + 1, t = std::ceil(p.drawn.y) + 1;
    Rect sure{l, t, std::floor(p.drawn.right()) - 1 - l, std::floor(p.drawn.bottom()) - 1 - t};
    if (p.clipped) sure = sure.intersected(p.clip);
    return sure.x <= r.x && sure.y <= r.y && sure.right() >= r.right() &&
           sure.bottom() >= r.bottom();
}

// The positions, among the pieces both frames drew, of those that kept their order: the
// longest run of increasing old indices. The others moved in front of or behind something.
std::vector<bool> keptOrder(const std::vector<std::size_t>& oldIndex) {
    std::vector<std::size_t> tails, tailAt, previous(oldIndex.size());
    for (std::size_t i = 0; i < oldIndex.size(); ++i) {
        const std::size_t pos = static_cast<std::size_t>(
            std::lower_bound(tails.begin(), tails.end(), oldIndex[i]) - tails.begin());
        if (pos == tails.size()) {
            tails.push_back(oldIndex[i]);
            tailAt.push_back(i);
        } else {
            tails[pos] = oldIndex[i];
            tailAt[pos] = i;
        }
        previous[i] = pos > 0 ? tailAt[pos - 1] : oldIndex.size();
    }
    std::vector<bool> kept(oldIndex.size(), false);
    for (std::size_t i = tailAt.empty() ? oldIndex.size() : tailAt.back(); i < oldIndex.size();
         i = previous[i])
        kept[i] = true;
    return kept;
}

}  // namespace

bool Renderer::drawFrame(Stage& stage, Color background, bool full) {
    // Drawing and clipping are in stage pixels, whatever the window's own pixel size: the
    // renderer scales the stage to the window.
    targetRect_ = {0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    if (!retained_) {
        lastFrame_.clear();
        haveFrame_ = false;
        drawWhole(stage, background);
        return true;
    }
    // The lists of both frames keep their room from frame to frame.
    std::vector<DrawnPart>& now = now_;
    now.clear();
    stage.collectDrawn(*this, Transform{}, targetRect_, false, now);
    if (full || !haveFrame_ || background != lastBackground_) {
        drawWhole(stage, background);
        haveFrame_ = true;
        lastBackground_ = background;
        lastFrame_.swap(now);
        return true;
    }
    ChangedArea changed(targetRect_);
    addChanges(changed);
    if (changed.rects().empty()) {
        lastFrame_.swap(now);
        return false;
    }
    // A piece that is not copied pixel for pixel (a scaled picture, polygons) may come out
    // differently when cut at a part's border: where one is touched, the part grows to hold all
    // of it that is on screen, so it is drawn uncut, as a whole frame draws it.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawnPart& p : now) {
            if (p.exact) continue;
            const Rect a = ChangedArea::wholePixels(area(p)).intersected(targetRect_);
            if (a.empty() || !changed.meets(a) || changed.holds(a)) continue;
            changed.add(a);
            grown = true;
        }
    }
    drawChanged(background, changed.rects());
    lastFrame_.swap(now);
    return true;
}

void Renderer::addChanges(ChangedArea& changed) {
    const std::vector<DrawnPart>& now = now_;
    // Most frames draw the same pieces in the same order as the last: they pair up by
    // position, and only pieces that came, went or moved need the lookup by object.
    bool sameOrder = now.size() == lastFrame_.size();
    for (std::size_t i = 0; sameOrder && i < now.size(); ++i)
        sameOrder = now[i].object == lastFrame_[i].object;
    if (sameOrder) {
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!lastFrame_[i].sameAs(now[i])) {
                changed.add(area(lastFrame_[i]));
                changed.add(area(now[i]));
            }
        return;
    }
    std::unordered_map<const DisplayObject*, std::size_t>& before = lastIndex_;
    before.clear();
    for (std::size_t i = 0; i < lastFrame_.size(); ++i) before[lastFrame_[i].object] = i;
    std::vector<bool> seen(lastFrame_.size(), false);
    std::vector<std::size_t> common, oldIndex;
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto it = before.find(now[i].object);
        if (it == before.end() || seen[it->second]) {
            changed.add(area(now[i]));
            continue;
        }
        seen[it->second] = true;
        const DrawnPart& was = lastFrame_[it->second];
        if (!was.sameAs(now[i])) {
            changed.add(area(was));
            changed.add(area(now[i]));
        }
        common.push_back(i);
        oldIndex.push_back(it->second);
    }
    for (std::size_t j = 0; j < lastFrame_.size(); ++j)
        if (!seen[j]) changed.add(area(lastFrame_[j]));
    const std::vector<bool> kept = keptOrder(oldIndex);
    for (std::size_t k = 0; k < common.size(); ++k) {
        if (kept[k]) continue;
        changed.add(area(lastFrame_[oldIndex[k]]));
        changed.add(area(now[common[k]]));
    }
}

void Renderer::drawWhole(Stage& stage, Color background) {
    clips_.clear();
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
    SDL_RenderClear(sdl_);
    stage.render(*this, Transform{});
}

void Renderer::drawChanged(Color background, const std::vector<Rect>& changed) {
    // The frame's pieces are listed in drawing order with what they are drawn under, so each
    // changed rectangle draws the pieces that meet it straight from the list: the same draws
    // in the same order as a walk of the tree, without walking it once per rectangle.
    for (const Rect& r : changed) {
        clips_ = {{r, true}};
        applyClip();
        // What a picture copied without blending covers all of r with cannot show there: the
        // topmost such cover (a backdrop) is where drawing starts.
        std::size_t first = now_.size();
        for (std::size_t i = now_.size(); i-- > 0;)
            if (covers(now_[i], r)) {
                first = i;
                break;
            }
        if (first == now_.size()) {
            first = 0;
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
            const SDL_Rect fill{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                static_cast<int>(r.h)};
            SDL_RenderFillRect(sdl_, &fill);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        }
        for (std::size_t i = first; i < now_.size(); ++i) {
            const DrawnPart& part = now_[i];
            if (!ChangedArea::overlap(ChangedArea::wholePixels(part.drawn), r)) continue;
            if (part.clipped) clipToPart(r, part);
            part.object->drawContent(*this, part.transform);
            if (part.clipped) {
                clips_ = {{r, true}};
                applyClip();
            }
        }
    }
    clips_.clear();
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::clipToPart(const Rect& r, const DrawnPart& part) {
    // The masks from the outermost in, each cut to the clip before it, as pushClip does.
    masks_.clear();
    for (const DisplayObject* o = part.object; o; o = o->parent())
        if (o->mask()) masks_.push_back(o);
    clips_ = {{r, true}};
    for (std::size_t k = masks_.size(); k-- > 0;)
        clips_.push_back(
            {clips_.back().rect.intersected(masks_[k]->mask()->getBounds(nullptr)), true});
    applyClip();
}

void Renderer::drawTexture(const Texture& texture, const Rect& device, double alpha) {
    if (!texture.tex_ || device.empty() || alpha <= 0) return;
    const auto opacity = static_cast<Uint8>(std::lround(std::min(1.0, alpha) * 255));
    SDL_SetTextureAlphaMod(texture.tex_, opacity);
    if (texture.column_) {
        drawColumns(texture, device);
        return;
    }
    // SDL blends a faded picture through a generic blit several times slower than an opaque
    // one, and one at full opacity pixel by pixel; the same pixels come from blending it here
    // (before the cheap draws, whose stretched copies SDL would blend that slow way).
    if (screen_ && (opacity < 255 || cheapDraws_) &&
        FadedCopy(sdl_, *screen_).draw(texture, device, opacity))
        return;
    if (cpuBlending_ && cheapDraws_ && !texture.opaque_ &&
        CheapDraws(sdl_).draw(texture, device, opacity, clipPixels()))
        return;
    const SDL_FRect dst{static_cast<float>(device.x), static_cast<float>(device.y),
                        static_cast<float>(device.w), static_cast<float>(device.h)};
    SDL_RenderCopyF(sdl_, texture.tex_, nullptr, &dst);
}

SDL_Texture* Renderer::readableTexture(unsigned format, int width, int height) const {
    if (!screen_) return nullptr;
    return SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
}

PixelRect Renderer::clipPixels() const {
    const Rect& r = clips_.empty() || !clips_.back().active ? targetRect_ : clips_.back().rect;
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
            static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
}

void Renderer::findOpaqueBands(Texture& texture, const void* pixels, int pitch,
                               std::uint32_t alphaMask) const {
    CheapDraws::findBands(texture, cpuBlending_ ? pixels : nullptr, pitch, alphaMask);
}

void Renderer::drawColumns(const Texture& texture, const Rect& device) {
    // The first and last pixels of each row keep their own width; the strip between is
    // repeated over the rest.
    const double k = device.w / texture.w_;
    const double inner = (texture.w_ - 2) * k;
    auto whole = [](double v) { return v == std::floor(v); };
    // Unscaled as exact pieces are told; a piece half a pixel down is placed by the renderer
    // as it placed the whole picture, every strip alike.
    const bool unscaled =
        std::abs(device.w - texture.w_) < 1e-6 && std::abs(device.h - texture.h_) < 1e-6;
    if (!whole(device.x) || !unscaled) {
        // Scaled: the rims and one column between, stretched.
        const Rect pieces[3] = {{device.x, device.y, k, device.h},
                                {device.x + k, device.y, inner, device.h},
                                {device.x + k + inner, device.y, k, device.h}};
        const int from[3] = {0, 1, kStripWidth + 1};
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{from[i], 0, 1, texture.h_};
            const SDL_FRect dst{static_cast<float>(pieces[i].x), static_cast<float>(pieces[i].y),
                                static_cast<float>(pieces[i].w), static_cast<float>(pieces[i].h)};
            SDL_RenderCopyF(sdl_, texture.tex_, &src, &dst);
        }
        return;
    }
    // Pixel for pixel, every piece is an unscaled copy, as the whole picture's was; pieces
    // outside the clip are not copied at all.
    Rect within = targetRect_;
    if (!clips_.empty() && clips_.back().active) {
        const Rect& c = clips_.back().rect;
        within =
            within.intersected({std::floor(c.x), std::floor(c.y), std::ceil(c.w), std::ceil(c.h)});
    }
    const int left = static_cast<int>(device.x);
    auto copy = [&](int from, int to, int width) {
        if (!ChangedArea::overlap(Rect{double(to), device.y, double(width), device.h}, within))
            return;
        const SDL_Rect src{from, 0, width, texture.h_};
        const SDL_FRect dst{static_cast<float>(to), static_cast<float>(device.y),
                            static_cast<float>(width), static_cast<float>(device.h)};
        SDL_RenderCopyF(sdl_, texture.tex_, &src, &dst);
    };
    copy(0, left, 1);
    const int end = left + texture.w_ - 1;
    for (int x = left + 1; x < end; x += kStripWidth) copy(1, x, std::min(kStripWidth, end - x));
    copy(kStripWidth + 1, end, 1);
}

void Renderer::pushClip(const Rect& device, bool active) {
    Rect r = clips_.empty() ? targetRect_ : clips_.back().rect;
    if (active) r = r.intersected(device);
    clips_.push_back({r, active || (!clips_.empty() && clips_.back().active)});
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty() || !clips_.back().active) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& r = clips_.back().rect;
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (c.w <= 0 || c.h <= 0) c = {0, 0, 0, 0};
    SDL_RenderSetClipRect(sdl_, &c);
}

std::int64_t Renderer::maxPicturePixels() const {
    return 4 * static_cast<std::int64_t>(std::max(1, deviceWidth_)) * std::max(1, deviceHeight_);
}

Rect Renderer::pictureArea(const DisplayObject& obj, const PictureRequest& request) const {
    return pictures_->area(obj, request);
}

void Renderer::preparePicture(DisplayObject& obj, const PictureRequest& request) {
    pictures_->prepare(obj, request);
}

std::vector<std::uint32_t> Renderer::picturePixels(const DisplayObject& obj,
                                                   const PictureRequest& request) {
    return pictures_->shapePixels(obj, request);
}

Picture Renderer::picture(DisplayObject& obj, const PictureRequest& request) {
    return pictures_->picture(obj, request, {});
}

Picture Renderer::picture(DisplayObject& obj, const PictureRequest& request,
                          std::vector<std::uint32_t> pixels) {
    return pictures_->picture(obj, request, std::move(pixels));
}

TexturePtr Renderer::textureFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A surface of a format the software renderer keeps as it is goes into a readable texture
    // of that format, the pixels SDL would have copied; any other is converted by SDL.
    const Uint32 format = surface->format->format;
    SDL_Texture* tex = nullptr;
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
        !SDL_HasColorKey(surface) && !SDL_MUSTLOCK(surface)) {
        tex = readableTexture(format, surface->w, surface->h);
        if (tex && SDL_UpdateTexture(tex, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
        Uint8 r = 255, g = 255, b = 255;
        if (tex && SDL_GetSurfaceColorMod(surface, &r, &g, &b) == 0)
            SDL_SetTextureColorMod(tex, r, g, b);
    }
    const bool readable = tex != nullptr;
    if (!tex) tex = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto texture = std::shared_ptr<Texture>(new Texture(tex, surface->w, surface->h));
    texture->readable_ = readable;
    if (surface->format->BytesPerPixel == 4 && surface->format->Amask != 0 &&
        SDL_LockSurface(surface) == 0) {
        findOpaqueBands(*texture, surface->pixels, surface->pitch, surface->format->Amask);
        SDL_UnlockSurface(surface);
    }
    return texture;
}

TexturePtr Renderer::textureFromPixels(const std::vector<std::uint32_t>& pixels, int width,
                                       int height) {
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    SDL_Texture* readable = readableTexture(SDL_PIXELFORMAT_ARGB8888, width, height);
    SDL_Texture* tex = readable ? readable
                                : SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) {
        logLine(std::string("renderer: cannot make a picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto texture = std::shared_ptr<Texture>(new Texture(tex, width, height));
    texture->readable_ = readable != nullptr;
    if (!updatePixels(*texture, pixels)) return nullptr;
    return texture;
}

TexturePtr Renderer::textureFromRaster(PolygonRaster& raster, TexturePtr reuse) {
    const int width = raster.width(), height = raster.height();
    if (width <= 0 || height <= 0) return nullptr;
    TexturePtr texture;
    if (reuse && reuse.use_count() == 1 && reuse->w_ == width && reuse->h_ == height &&
        reuse->readable_ && !reuse->column_ && !reuse->opaque_) {
        texture = std::move(reuse);
    } else {
        reuse.reset();
        SDL_Texture* tex = readableTexture(SDL_PIXELFORMAT_ARGB8888, width, height);
        // Without pixels in reach, the picture goes through a buffer of its own.
        if (!tex) return textureFromPixels(raster.takePixels(), width, height);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        texture = std::shared_ptr<Texture>(new Texture(tex, width, height));
        texture->readable_ = true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture->tex_, nullptr, &pixels, &pitch) != 0) {
        logLine(std::string("renderer: cannot make a picture: ") + SDL_GetError());
        return nullptr;
    }
    // Straight into the texture's own pixels: no buffer between, and no copy of it.
    raster.writePixels(pixels, pitch);
    SDL_UnlockTexture(texture->tex_);
    // As for pixels given afresh: no opaque bands are looked for.
    findOpaqueBands(*texture, nullptr, 0, 0);
    return texture;
}

bool Renderer::updatePixels(Texture& texture, const std::vector<std::uint32_t>& pixels) {
    const std::size_t count =
        static_cast<std::size_t>(texture.w_) * static_cast<std::size_t>(texture.h_);
    if (!texture.tex_ || texture.column_ || pixels.size() < count) return false;
    // Pixels given here are often made again every frame (a shape that breathes): they are
    // blended whole rather than searched for opaque bands each time.
    findOpaqueBands(texture, nullptr, 0, 0);
    return SDL_UpdateTexture(texture.tex_, nullptr, pixels.data(), texture.w_ * 4) == 0;
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

std::vector<std::uint32_t> Renderer::readPixels(int x, int y, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)));
    const SDL_Rect area{x, y, w, h};
    if (!pixels.empty() &&
        SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        logLine(std::string("renderer: cannot read pixels: ") + SDL_GetError());
    return pixels;
}

std::string Renderer::writeSurface(SDL_Surface* s, const std::string& path) {
    std::string error;
    // Written through a file of our own, so that a write the disk refuses only when the last
    // bytes are flushed (a full disk) is seen too.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    if (!out || IMG_SavePNG_RW(s, out, 1) != 0) error = SDL_GetError();
    if (std::fflush(file) != 0 && error.empty()) error = std::strerror(errno);
    if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

bool Renderer::savePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    std::string error;
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
        error = SDL_GetError();
    if (error.empty()) error = writeSurface(s, path);
    SDL_FreeSurface(s);
    if (!error.empty()) logLine("renderer: cannot write screenshot " + path + ": " + error);
    return error.empty();
}

bool Renderer::saveTexturePng(const Texture& texture, int width, int height, Color background,
                              const std::string& path) {
    if (!texture.tex_ || width <= 0 || height <= 0) return false;
    SDL_Texture* target =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error = target && s ? "" : SDL_GetError();
    if (error.empty()) {
        SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, target);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
        SDL_RenderClear(sdl_);
        const double k = std::min(double(width) / texture.w_, double(height) / texture.h_);
        const double w = texture.w_ * k, h = texture.h_ * k;
        drawTexture(texture, {(width - w) / 2, (height - h) / 2, w, h}, 1);
        if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
            error = SDL_GetError();
        SDL_SetRenderTarget(sdl_, previous);
        applyClip();
    }
    if (error.empty()) error = writeSurface(s, path);
    if (s) SDL_FreeSurface(s);
    if (target) SDL_DestroyTexture(target);
    if (!error.empty()) logLine("renderer: cannot write picture " + path + ": " + error);
    return error.empty();
}

}  // namespace px
