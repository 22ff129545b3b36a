#include "engine/FadedCopy.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/CheapDraws.h"
#include "engine/FadeBlend.h"
#include "engine/Texture.h"

namespace px {

namespace {

// Which rule gives the bytes of SDL's own blit, at full opacity, of a picture of one channel
// order onto an ARGB8888 screen: every alpha over destinations of every kind, opaque or not.
std::optional<OverRule> findRule(ChannelOrder order) {
    constexpr int kW = 64, kH = 16;
    std::vector<std::uint32_t> src(kW * kH), dst(kW * kH);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (std::size_t i = 0; i < src.size(); ++i) {
        src[i] = (static_cast<std::uint32_t>(i % 256) << 24) | (next() >> 8);
        dst[i] = next() | (i % 2 == 0 ? 0xFF000000u : 0);
    }
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    const Uint32 format =
        order == ChannelOrder::Argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
    SDL_Texture* picture =
        sdl ? SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, kW, kH) : nullptr;
    std::vector<std::uint32_t> bySdl;
    if (picture && SDL_MUSTLOCK(screen) == SDL_FALSE &&
        SDL_UpdateTexture(picture, nullptr, src.data(), kW * 4) == 0 &&
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND) == 0) {
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<Uint8*>(screen->pixels) + y * screen->pitch,
                        dst.data() + static_cast<std::ptrdiff_t>(y) * kW, kW * 4);
        if (SDL_RenderCopy(sdl, picture, nullptr, nullptr) == 0 && SDL_RenderFlush(sdl) == 0) {
            bySdl.resize(dst.size());
            for (int y = 0; y < kH; ++y)
                std::memcpy(bySdl.data() + static_cast<std::ptrdiff_t>(y) * kW,
                            static_cast<const Uint8*>(screen->pixels) + y * screen->pitch, kW * 4);
        }
    }
    if (picture) SDL_DestroyTexture(picture);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (screen) SDL_FreeSurface(screen);
    if (bySdl.empty()) return std::nullopt;
    for (OverRule rule : {OverRule::Wide, OverRule::Packed}) {
        std::vector<std::uint32_t> ours = dst;
        blendOver(src.data(), kW, order, rule, ours.data(), kW, kW, kH);
        if (ours == bySdl) return rule;
    }
    return std::nullopt;
}

}  // namespace

std::optional<OverRule> FadedCopy::fullOpacityRule(ChannelOrder order) {
    static const std::optional<OverRule> argb = findRule(ChannelOrder::Argb);
    static const std::optional<OverRule> abgr = findRule(ChannelOrder::Abgr);
    return order == ChannelOrder::Argb ? argb : abgr;
}

bool FadedCopy::draw(const Texture& texture, const Rect& device, unsigned char opacity) {
    if (!texture.readable_ || SDL_GetRenderTarget(sdl_)) return false;
    Uint32 format = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0;
    float scaleX = 0, scaleY = 0;
    SDL_Rect view{};
    SDL_RenderGetScale(sdl_, &scaleX, &scaleY);
    SDL_RenderGetViewport(sdl_, &view);
    if (SDL_QueryTexture(texture.tex_, &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) ||
        SDL_GetTextureBlendMode(texture.tex_, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(texture.tex_, &r, &g, &b) != 0 || (r & g & b) != 255 ||
        scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0)
        return false;
    const ChannelOrder order =
        format == SDL_PIXELFORMAT_ABGR8888 ? ChannelOrder::Abgr : ChannelOrder::Argb;
    std::optional<OverRule> rule;
    if (opacity == 255) {
        // At full opacity SDL blends the picture's own alpha in, by a rule of its build.
        rule = fullOpacityRule(order);
        if (!rule) return false;
    }
    const PixelRect at = CheapDraws::placed(device);
    const SDL_Rect placed{at.x, at.y, at.w, at.h};
    SDL_Rect within{0, 0, screen_.w, screen_.h};
    SDL_IntersectRect(&within, &view, &within);
    if (SDL_RenderIsClipEnabled(sdl_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl_, &clip);
        if (!SDL_IntersectRect(&within, &clip, &within)) within = {};
    }
    SDL_Rect drawn{};
    const bool shows = SDL_IntersectRect(&placed, &within, &drawn);
    const bool scaled = placed.w != texture.w_ || placed.h != texture.h_;
    if (scaled) {
        // SDL stretches a faded copy smoothly into a picture of its own, then blends that in;
        // done alike here only for a smooth copy wholly inside the screen and the clip
        // (SDL's clipping of a stretched copy moves its source by fractions).
        SDL_ScaleMode smoothing = SDL_ScaleModeNearest;
        if (format != SDL_PIXELFORMAT_ARGB8888 ||
            SDL_GetTextureScaleMode(texture.tex_, &smoothing) != 0 ||
            smoothing == SDL_ScaleModeNearest || !shows || !SDL_RectEquals(&drawn, &placed))
            return false;
    } else if (!shows) {
        return true;
    }
    // A stretched copy blends the picture stretched beforehand; it is kept once the picture
    // is drawn twice running at one size, and until then SDL's own copy does it.
    SDL_Texture* source =
        scaled ? CheapDraws::keptStretch(sdl_, texture, placed.w, placed.h) : texture.tex_;
    if (!source) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Whatever SDL still holds queued lands first.
    SDL_RenderFlush(sdl_);
    if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return false;
    const std::ptrdiff_t srcStride = pitch / 4;
    const std::ptrdiff_t dstStride = screen_.pitch / 4;
    const auto* from = static_cast<const std::uint32_t*>(pixels) +
                       (drawn.y - placed.y) * srcStride + (drawn.x - placed.x);
    auto* to = static_cast<std::uint32_t*>(screen_.pixels) + drawn.y * dstStride + drawn.x;
    if (rule)
        blendOver(from, srcStride, order, *rule, to, dstStride, drawn.w, drawn.h);
    else
        blendFaded(from, srcStride, order, to, dstStride, drawn.w, drawn.h, opacity);
    SDL_UnlockTexture(source);
    return true;
}

}  // namespace px
