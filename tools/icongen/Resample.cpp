/*
 * Scales surfaces by averaging, for each destination pixel, the source area it covers. Both public
 * functions read the source with readPremultiplied, map each destination pixel back to a source
 * rectangle and let averageInto write the RGBA bytes. scaleArea maps the whole source and may
 * stretch it, while fitIntoSquare finds the box of visible pixels and has render draw that box
 * with its proportions kept.
 */
#include "tools/icongen/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pondrix::icongen {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..255
};

// Reads any surface into premultiplied floats, so averaging never bleeds the colour of
// fully transparent pixels into visible edges.
std::vector<Rgba> readPremultiplied(SDL_Surface* src) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on every platform, so p[3] below is the
    // alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Rgba> px;
    // An empty result is how both callers learn of a failed conversion.
    if (!rgba) return px;
    px.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be larger than 4 * w.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + 4 * x;
            const float a = p[3] / 255.0f;
            px[static_cast<size_t>(y * rgba->w + x)] = {p[0] * a, p[1] * a, p[2] * a,
                                                        static_cast<float>(p[3])};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

// Averages the source rectangle [u0,u1) x [v0,v1) (in source pixels, may reach outside the
// source, which counts as transparent) into one destination pixel.
void averageInto(const std::vector<Rgba>& src, int sw, int sh, double u0, double u1, double v0,
                 double v1, Uint8* out) {
    // The area of the whole rectangle, not of the part inside the source: an opaque edge pixel
    // half outside comes out with alpha 128.
    const double area = (u1 - u0) * (v1 - v0);
    Rgba sum;
    const int i0 = std::max(0, static_cast<int>(std::floor(u0)));
    const int i1 = std::min(sw, static_cast<int>(std::ceil(u1)));
    const int j0 = std::max(0, static_cast<int>(std::floor(v0)));
    const int j1 = std::min(sh, static_cast<int>(std::ceil(v1)));
    for (int j = j0; j < j1; ++j) {
        // Each source pixel counts by its overlap: for u from 1.5 to 3, pixel 1 weighs 0.5 and
        // pixel 2 weighs 1. This also holds when enlarging, where the rectangle lies within one
        // pixel.
        const double wy = std::min<double>(v1, j + 1) - std::max<double>(v0, j);
        for (int i = i0; i < i1; ++i) {
            const double w = wy * (std::min<double>(u1, i + 1) - std::max<double>(u0, i));
            const Rgba& p = src[static_cast<size_t>(j * sw + i)];
            sum.r += static_cast<float>(w * p.r);
            sum.g += static_cast<float>(w * p.g);
            sum.b += static_cast<float>(w * p.b);
            sum.a += static_cast<float>(w * p.a);
        }
    }
    const float inv = area > 0 ? static_cast<float>(1.0 / area) : 0.0f;
    const float a = sum.a * inv;
    // Undoes the premultiplying: red 200 at alpha 51 was stored as 40, and 40 * 255 / 51 gives 200
    // again. Zero alpha gives black instead of a division by zero.
    const float unpremultiply = a > 0 ? 255.0f / a : 0.0f;
    out[0] = toByte(sum.r * inv * unpremultiply);
    out[1] = toByte(sum.g * inv * unpremultiply);
    out[2] = toByte(sum.b * inv * unpremultiply);
    out[3] = toByte(a);
}

// Draws the source window (sx, sy, sw0 x sh0) scaled by s with its top-left at (ox, oy).
SDL_Surface* render(const std::vector<Rgba>& src, int srcW, int srcH, int sx, int sy, double s,
                    double ox, double oy, int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            // The inverse of the drawing transform: x = ox maps to sx. Nothing clips to the
            // window, which works because the caller's window is the visible box and all around it
            // is transparent.
            const double u0 = sx + (x - ox) / s, u1 = sx + (x + 1 - ox) / s;
            const double v0 = sy + (y - oy) / s, v1 = sy + (y + 1 - oy) / s;
            averageInto(src, srcW, srcH, u0, u1, v0, v1, row + 4 * x);
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace

SDL_Surface* scaleArea(SDL_Surface* src, int w, int h) {
    const auto px = readPremultiplied(src);
    if (px.empty() || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Source pixels per destination pixel: 256 scaled to 64 gives 4, so pixel 1 averages columns 4
    // to 7.
    const double fx = static_cast<double>(src->w) / w, fy = static_cast<double>(src->h) / h;
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x)
            averageInto(px, src->w, src->h, x * fx, (x + 1) * fx, y * fy, (y + 1) * fy,
                        row + 4 * x);
    }
    SDL_UnlockSurface(out);
    return out;
}

SDL_Surface* fitIntoSquare(SDL_Surface* src, int size, int margin) {
    const auto px = readPremultiplied(src);
    if (px.empty()) return nullptr;
    // The box starts inside out, so the first visible pixel sets all four edges, and x1 stays -1
    // when there is none.
    int x0 = src->w, y0 = src->h, x1 = -1, y1 = -1;
    for (int y = 0; y < src->h; ++y) {
        for (int x = 0; x < src->w; ++x) {
            if (px[static_cast<size_t>(y * src->w + x)].a <= 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return nullptr;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    const double room = size - 2.0 * margin;
    // The tighter side decides. For size 128, margin 2 and a 136 x 128 box, room is 124 and s is
    // about 0.912, so the picture is 124 x 116.7 with ox = 2 and oy about 5.65.
    const double s = std::min(room / bw, room / bh);
    const double ox = (size - bw * s) / 2.0, oy = (size - bh * s) / 2.0;
    return render(px, src->w, src->h, x0, y0, s, ox, oy, size, size);
}

}  // namespace pondrix::icongen
