/*
 * Copies an unscaled opaque picture straight into the software screen's memory, leaving out pixels
 * that need no change. A draw first refuses the cases it cannot take, then cuts the wanted part to
 * the picture and the screen. It goes through that area in strips: the rectangles are painted into
 * a map of one byte a pixel, and each run of set bytes in a row becomes one memcpy. The map
 * belongs to the caller, so its storage is reused between copies.
 */
#include "engine/CoverCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/Texture.h"

namespace px {

namespace {
// Rows marked at a time: the marks stay in the nearest cache whatever the part's height.
constexpr int kRows = 32;

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), bt = std::min(a.y + a.h, b.y + b.h);
    return {l, t, std::max(0, r - l), std::max(0, bt - t)};
}
}  // namespace

bool CoverCopy::draw(const Texture& texture, const PixelRect& at, const PixelRect& part,
                     const std::vector<PixelRect>& stale, const std::vector<PixelRect>& hidden) {
    // The screen's memory is written directly, bypassing SDL's render target, scale and viewport,
    // so a copy that depends on one of them is refused before a pixel changes.
    if (!texture.readable_ || !texture.opaque_ || texture.column_ || SDL_GetRenderTarget(sdl_) ||
        at.w != texture.w_ || at.h != texture.h_)
        return false;
    Uint32 format = 0;
    float scaleX = 0, scaleY = 0;
    SDL_Rect view{};
    SDL_RenderGetScale(sdl_, &scaleX, &scaleY);
    SDL_RenderGetViewport(sdl_, &view);
    if (SDL_QueryTexture(texture.tex_, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || scaleX != 1 || scaleY != 1 || view.x != 0 ||
        view.y != 0)
        return false;
    const PixelRect within = meet(meet(part, at), {0, 0, screen_.w, screen_.h});
    // Nothing of the picture falls inside the part: that counts as drawn, not as a refusal.
    if (within.w <= 0 || within.h <= 0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    // Whatever SDL still holds queued lands first.
    SDL_RenderFlush(sdl_);
    if (SDL_LockTexture(texture.tex_, nullptr, &pixels, &pitch) != 0) return false;
    const auto width = static_cast<std::size_t>(within.w);
    // With kRows at 32, a part 70 rows high is taken in strips of 32, 32 and 6.
    for (int top = within.y; top < within.y + within.h; top += kRows) {
        const int rows = std::min(kRows, within.y + within.h - top);
        const PixelRect strip{within.x, top, within.w, rows};
        marks_.assign(width * static_cast<std::size_t>(rows), 0);
        auto mark = [&](const PixelRect& r, unsigned char value) {
            // Cutting to the strip keeps the memset inside marks_.
            const PixelRect m = meet(r, strip);
            for (int y = m.y; y < m.y + m.h; ++y)
                std::memset(marks_.data() + static_cast<std::size_t>(y - top) * width +
                                static_cast<std::size_t>(m.x - within.x),
                            value, static_cast<std::size_t>(std::max(0, m.w)));
        };
        // Order matters: hidden is cleared after stale is set, so a pixel in both is not copied.
        for (const PixelRect& r : stale) mark(r, 1);
        for (const PixelRect& r : hidden) mark(r, 0);
        for (int y = top; y < top + rows; ++y) {
            const unsigned char* row = marks_.data() + static_cast<std::size_t>(y - top) * width;
            const unsigned char* end = row + width;
            // Source positions count from the picture's corner: with at.x -10 and within.x 0,
            // reading starts 10 pixels, or 40 bytes, into the row.
            const auto* from = static_cast<const unsigned char*>(pixels) +
                               static_cast<std::ptrdiff_t>(y - at.y) * pitch +
                               static_cast<std::ptrdiff_t>(within.x - at.x) * 4;
            auto* to = static_cast<unsigned char*>(screen_.pixels) +
                       static_cast<std::ptrdiff_t>(y) * screen_.pitch +
                       static_cast<std::ptrdiff_t>(within.x) * 4;
            // Each run of marked pixels is copied as SDL copies an opaque picture, row by row.
            for (const unsigned char* run = row; run != end;) {
                run = static_cast<const unsigned char*>(
                    std::memchr(run, 1, static_cast<std::size_t>(end - run)));
                if (!run) break;
                const auto* stop = static_cast<const unsigned char*>(
                    std::memchr(run, 0, static_cast<std::size_t>(end - run)));
                if (!stop) stop = end;
                // A mark is one byte and a pixel four: a run from mark 5 up to mark 9 copies 16
                // bytes from byte 20.
                const std::ptrdiff_t offset = (run - row) * 4;
                std::memcpy(to + offset, from + offset, static_cast<std::size_t>(stop - run) * 4);
                run = stop;
            }
        }
    }
    SDL_UnlockTexture(texture.tex_);
    return true;
}

}  // namespace px
