/*
 * Holds the engine's own pixel blending to the exact bytes that SDL's software blits give. The
 * first two tests call blendFaded and blendOver directly, on hand-worked pixels and then on random
 * surfaces, where SDL blits onto one copy and the blend function onto the other. The last two go
 * through Renderer: TwoScreens holds two equal screens, both get the same draws, and their
 * surfaces are compared after a flush. The random sources have fixed seeds, so a failure comes
 * back with the same pictures.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/FadeBlend.h"
#include "engine/FadedCopy.h"
#include "engine/FontLibrary.h"
#include "engine/Renderer.h"

namespace px {
namespace {

// src is laid out as order says, while dst and expected are ARGB. Alpha is the top byte in either
// order.
struct BlendCase {
    std::string name;
    std::uint32_t src, dst;
    std::uint8_t opacity;
    ChannelOrder order;
    std::uint32_t expected;
};

// A surface of w x h pixels of one format, filled from a random source: alphas of 0 and 255
// come often, as in real pictures.
SDL_Surface* randomSurface(Uint32 format, int w, int h, std::mt19937& random) {
    // The caller owns the surface and frees it. Rows are reached through the pitch, which may be
    // wider than w * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            auto p = static_cast<std::uint32_t>(random());
            // Kind 0 clears alpha and kind 1 fills it, about a quarter of the pixels each; the
            // rest keep a random alpha. One pair of masks serves both formats, since ARGB and ABGR
            // alike have alpha on top.
            const std::uint32_t kind = random() % 4;
            if (kind == 0) p &= 0x00FFFFFF;
            if (kind == 1) p |= 0xFF000000;
            row[x] = p;
        }
    }
    return s;
}

// Packs the rows together without the padding that the pitch may add, so surfaces of different
// pitch can be compared and padding bytes do not count.
std::vector<std::uint32_t> pixelsOf(const SDL_Surface* s) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data() + static_cast<std::ptrdiff_t>(y) * s->w,
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    return out;
}

// The pitch is in bytes and x in pixels, so the row is found on a byte pointer and x is added
// after the cast.
std::uint32_t* pixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

// The blend gives SDL's own bytes: the rule on chosen pixels (truncating divisions, alpha
// scaled before the colours are multiplied), then against SDL's blit of a faded surface on
// random pictures, through a source window of its own stride and rows not a multiple of the
// wide path's width.
TEST(FadeBlend, GivesTheBytesOfSdlsOwnBlit) {
    // Half-transparent white at opacity 128: alpha 128 * 128 / 255 truncates to 64, the colour 255
    // * 64 / 255 is 64, and the empty destination adds nothing, hence 0x40404040. Black at opacity
    // 51 over alpha 128: the source gives 51 and the destination keeps 128 * 204 / 255 = 102,
    // together 153 or 0x99.
    const std::vector<BlendCase> cases = {
        {"transparent source leaves the destination", 0x00FFFFFF, 0x80123456, 200,
         ChannelOrder::Argb, 0x80123456},
        {"opaque white at half over black", 0xFFFFFFFF, 0xFF000000, 128, ChannelOrder::Argb,
         0xFF808080},
        {"opaque red at half over blue", 0xFFFF0000, 0xFF0000FF, 128, ChannelOrder::Argb,
         0xFF80007F},
        {"half-transparent white at half over nothing", 0x80FFFFFF, 0x00000000, 128,
         ChannelOrder::Argb, 0x40404040},
        {"divisions truncate, never round", 0xFF010101, 0xFF000000, 254, ChannelOrder::Argb,
         0xFF000000},
        {"destination alpha grows by what shows", 0xFF000000, 0x80FFFFFF, 51, ChannelOrder::Argb,
         0x99CCCCCC},
        {"red and blue swapped in the source", 0xFF0000FF, 0xFF000000, 128, ChannelOrder::Abgr,
         0xFF800000},
        {"no opacity changes nothing", 0xFFFFFFFF, 0xFF336699, 0, ChannelOrder::Argb, 0xFF336699},
    };
    for (const BlendCase& c : cases) {
        // Each pixel alone, and among a row long enough for the wide path.
        for (int width : {1, 9}) {
            std::vector<std::uint32_t> src(static_cast<std::size_t>(width), c.src);
            std::vector<std::uint32_t> dst(static_cast<std::size_t>(width), c.dst);
            blendFaded(src.data(), width, c.order, dst.data(), width, width, 1, c.opacity);
            for (std::uint32_t p : dst) EXPECT_EQ(p, c.expected) << c.name << ", width " << width;
        }
    }

    std::mt19937 random(17);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        // 255 is left out because full opacity goes through blendOver, tested below.
        for (int opacity : {1, 37, 64, 127, 128, 200, 253, 254}) {
            SDL_Surface* src = randomSurface(format, 41, 9, random);
            SDL_Surface* bySdl = randomSurface(SDL_PIXELFORMAT_ARGB8888, 45, 11, random);
            // Copied before the blit, so that both blends start from the same destination.
            SDL_Surface* ours = SDL_ConvertSurfaceFormat(bySdl, SDL_PIXELFORMAT_ARGB8888, 0);
            ASSERT_TRUE(src && bySdl && ours);
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(src, static_cast<Uint8>(opacity));
            // The 37 by 7 window fits inside both surfaces at either place, so SDL has nothing to
            // clip. The pixels around it must stay as they were, which comparing the whole
            // surfaces also checks. SDL reads only the position of to, not its size.
            SDL_Rect from{3, 1, 37, 7}, to{5, 2, 0, 0};
            ASSERT_EQ(SDL_BlitSurface(src, &from, bySdl, &to), 0);
            // Strides are counted in pixels, hence the pitch divided by 4.
            blendFaded(pixelAt(src, 3, 1), src->pitch / 4,
                       format == SDL_PIXELFORMAT_ABGR8888 ? ChannelOrder::Abgr : ChannelOrder::Argb,
                       pixelAt(ours, 5, 2), ours->pitch / 4, 37, 7, static_cast<Uint8>(opacity));
            EXPECT_EQ(pixelsOf(ours), pixelsOf(bySdl))
                << SDL_GetPixelFormatName(format) << " at opacity " << opacity;
            SDL_FreeSurface(ours);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(src);
        }
    }
}

// Like BlendCase, with the rule to apply in place of an opacity.
struct OverCase {
    std::string name;
    std::uint32_t src, dst;
    OverRule rule;
    ChannelOrder order;
    std::uint32_t expected;
};

// At full opacity the blend gives the bytes of SDL's blit of a picture with its own alpha: each
// rule on chosen pixels (the wide one weighs the source's alpha by 255 and truncates each term
// alone; the packed one mixes red and blue in one word), then against SDL's own blit on random
// pictures, by the rule found for this SDL, which must find one for either channel order.
TEST(FadeBlend, AtFullOpacityGivesTheBytesOfSdlsOwnBlit) {
    // Half red over blue tells the rules apart. Wide: red is 255 * 128 / 256 = 127, blue is 255 *
    // 127 / 256 = 126, and alpha is 127 + 126 = 253. Packed: blue moves from 255 towards 0 by
    // 127.5 and lands on 127, while alpha adds the source's 128, unscaled, to 126 and gives 254.
    const std::vector<OverCase> cases = {
        {"transparent source leaves the destination", 0x00FFFFFF, 0x80123456, OverRule::Wide,
         ChannelOrder::Argb, 0x80123456},
        {"opaque source replaces it", 0xFF102030, 0x80123456, OverRule::Packed, ChannelOrder::Argb,
         0xFF102030},
        {"opaque source swapped", 0xFF102030, 0x80123456, OverRule::Packed, ChannelOrder::Abgr,
         0xFF302010},
        {"half red over blue, wide", 0x80FF0000, 0xFF0000FF, OverRule::Wide, ChannelOrder::Argb,
         0xFD7F007E},
        {"half red over blue, packed", 0x80FF0000, 0xFF0000FF, OverRule::Packed, ChannelOrder::Argb,
         0xFE7F007F},
        {"half blue over blue, swapped", 0x80FF0000, 0xFF0000FF, OverRule::Packed,
         ChannelOrder::Abgr, 0xFE0000FF},
        {"black nearly opaque over white, wide", 0xFE000000, 0xFFFFFFFF, OverRule::Wide,
         ChannelOrder::Argb, 0xFD000000},
        {"black nearly opaque over white, packed", 0xFE000000, 0xFFFFFFFF, OverRule::Packed,
         ChannelOrder::Argb, 0xFE010101},
        {"over a see-through destination, wide", 0x80000000, 0x00FFFFFF, OverRule::Wide,
         ChannelOrder::Argb, 0x7F7E7E7E},
        {"over a see-through destination, packed", 0x40102030, 0x80C0B0A0, OverRule::Packed,
         ChannelOrder::Argb, 0x9F948C84},
    };
    for (const OverCase& c : cases) {
        for (int width : {1, 9}) {
            std::vector<std::uint32_t> src(static_cast<std::size_t>(width), c.src);
            std::vector<std::uint32_t> dst(static_cast<std::size_t>(width), c.dst);
            blendOver(src.data(), width, c.order, c.rule, dst.data(), width, width, 1);
            for (std::uint32_t p : dst) EXPECT_EQ(p, c.expected) << c.name << ", width " << width;
        }
    }

    std::mt19937 random(23);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        const ChannelOrder order =
            format == SDL_PIXELFORMAT_ABGR8888 ? ChannelOrder::Abgr : ChannelOrder::Argb;
        const std::optional<OverRule> rule = FadedCopy::fullOpacityRule(order);
        ASSERT_TRUE(rule) << SDL_GetPixelFormatName(format);
        // The generator runs on between rounds, so each round has new pictures. No alpha mod is
        // set on the source, which leaves it at SDL's default of 255.
        for (int round = 0; round < 4; ++round) {
            SDL_Surface* src = randomSurface(format, 41, 9, random);
            SDL_Surface* bySdl = randomSurface(SDL_PIXELFORMAT_ARGB8888, 45, 11, random);
            SDL_Surface* ours = SDL_ConvertSurfaceFormat(bySdl, SDL_PIXELFORMAT_ARGB8888, 0);
            ASSERT_TRUE(src && bySdl && ours);
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
            SDL_Rect from{3, 1, 37, 7}, to{5, 2, 0, 0};
            ASSERT_EQ(SDL_BlitSurface(src, &from, bySdl, &to), 0);
            blendOver(pixelAt(src, 3, 1), src->pitch / 4, order, *rule, pixelAt(ours, 5, 2),
                      ours->pitch / 4, 37, 7);
            EXPECT_EQ(pixelsOf(ours), pixelsOf(bySdl))
                << SDL_GetPixelFormatName(format) << ", round " << round;
            SDL_FreeSurface(ours);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(src);
        }
    }
}

// Two software renderers over the same random screen: one blends faded pictures itself, the
// other leaves every copy to SDL.
struct TwoScreens {
    static constexpr int kW = 96, kH = 64;
    TwoScreens() {
        std::mt19937 random(5);
        fastScreen = randomSurface(SDL_PIXELFORMAT_ARGB8888, kW, kH, random);
        // Copied before any drawing, so a later difference between the screens comes from the
        // draws alone.
        sdlScreen = SDL_ConvertSurfaceFormat(fastScreen, SDL_PIXELFORMAT_ARGB8888, 0);
        fastSdl = SDL_CreateSoftwareRenderer(fastScreen);
        plainSdl = SDL_CreateSoftwareRenderer(sdlScreen);
        // Only fast is handed its screen surface, which it needs to blend pixels itself; plain has
        // just the SDL renderer.
        fast = std::make_unique<Renderer>(fastSdl, fonts, kW, kH, fastScreen);
        plain = std::make_unique<Renderer>(plainSdl, fonts, kW, kH);
    }
    // The order matters: each Renderer goes before the SDL renderer it uses, and that before the
    // surface it draws into.
    ~TwoScreens() {
        fast.reset();
        plain.reset();
        SDL_DestroyRenderer(fastSdl);
        SDL_DestroyRenderer(plainSdl);
        SDL_FreeSurface(fastScreen);
        SDL_FreeSurface(sdlScreen);
    }
    FontLibrary fonts;
    SDL_Surface* fastScreen = nullptr;
    SDL_Surface* sdlScreen = nullptr;
    SDL_Renderer* fastSdl = nullptr;
    SDL_Renderer* plainSdl = nullptr;
    std::unique_ptr<Renderer> fast, plain;
};

struct PlacementCase {
    std::string name;
    // Where the picture goes, in screen pixels; fractions and negative corners are allowed.
    Rect device;
    double alpha;
    SDL_Rect clip;  // empty: no clip
};

// A picture blended on the software screen lands where SDL puts it, with SDL's bytes: faded or
// at full opacity, at whole and fractional places, half off the screen, under a clip, stretched
// smoothly either way, and nearly invisible.
TEST(FadeBlend, FadedPictureOnScreenMatchesSdlsCopy) {
    // The picture is 33 by 21, so 24.75 by 15.75 is three quarters of it and 49.5 by 31.5 is one
    // and a half. A size of 33.6 by 21.9 truncates to 33 by 21, so it is no stretch. An alpha of
    // 0.999 is 254.7 of 255, nearest to full, and 0.002 is about half a step. The clip at (60, 40)
    // misses a picture that ends at (43, 28), so neither screen may change.
    const std::vector<PlacementCase> cases = {
        {"whole pixels", {10, 7, 33, 21}, 0.5, {}},
        {"fractional place truncated", {10.7, 3.4, 33, 21}, 0.3, {}},
        {"fractional size of the same whole pixels", {4, 4, 33.6, 21.9}, 0.6, {}},
        {"off the top left", {-5.5, -3.2, 33, 21}, 0.8, {}},
        {"off the bottom right", {80, 50, 33, 21}, 0.45, {}},
        {"under a clip", {10, 7, 33, 21}, 0.5, {15, 9, 12, 30}},
        {"outside its clip", {10, 7, 33, 21}, 0.5, {60, 40, 10, 10}},
        {"stretched down", {12, 6, 24.75, 15.75}, 0.7, {}},
        {"stretched up", {3, 2, 70.5, 50}, 0.25, {}},
        {"stretched off the right", {70, 20, 49.5, 31.5}, 0.4, {}},
        {"stretched under a clip", {12, 6, 24.75, 15.75}, 0.7, {14, 8, 10, 10}},
        {"nearly opaque is drawn at full opacity", {10, 7, 33, 21}, 0.999, {}},
        {"nearly invisible", {10, 7, 33, 21}, 0.002, {}},
        {"full opacity, fractional place", {10.7, 3.4, 33, 21}, 1, {}},
        {"full opacity, off the top left", {-5.5, -3.2, 33, 21}, 1, {}},
        {"full opacity, off the bottom right", {80, 50, 33, 21}, 1, {}},
        {"full opacity, under a clip", {10, 7, 33, 21}, 1, {15, 9, 12, 30}},
        {"full opacity, stretched down", {12, 6, 24.75, 15.75}, 1, {}},
        {"full opacity, stretched under a clip", {12, 6, 24.75, 15.75}, 1, {14, 8, 10, 10}},
    };
    std::mt19937 random(9);
    SDL_Surface* art = randomSurface(SDL_PIXELFORMAT_ARGB8888, 33, 21, random);
    SDL_Surface* swapped = randomSurface(SDL_PIXELFORMAT_ABGR8888, 33, 21, random);
    // The same pixels as art, so the first two kinds show one picture made through different
    // texture calls.
    const std::vector<std::uint32_t> drawn = pixelsOf(art);
    for (const PlacementCase& c : cases) {
        for (const std::string kind : {"pixels", "ARGB surface", "ABGR surface"}) {
            // New screens for each kind, so that one draw cannot cover up the result of another.
            TwoScreens screens;
            for (auto [r, sdl] : {std::pair{screens.fast.get(), screens.fastSdl},
                                  std::pair{screens.plain.get(), screens.plainSdl}}) {
                TexturePtr texture = kind == "pixels"         ? r->textureFromPixels(drawn, 33, 21)
                                     : kind == "ARGB surface" ? r->textureFromSurface(art)
                                                              : r->textureFromSurface(swapped);
                ASSERT_TRUE(texture);
                texture->setSmoothing(true);
                // Set directly on the SDL renderer; null turns clipping off.
                SDL_RenderSetClipRect(sdl, c.clip.w > 0 ? &c.clip : nullptr);
                r->drawTexture(*texture, c.device, c.alpha);
            }
            // SDL may queue draws, so the surfaces are sure to be up to date only after a flush.
            SDL_RenderFlush(screens.fastSdl);
            SDL_RenderFlush(screens.plainSdl);
            EXPECT_EQ(pixelsOf(screens.fastScreen), pixelsOf(screens.sdlScreen))
                << c.name << ", from " << kind;
        }
    }
    SDL_FreeSurface(swapped);
    SDL_FreeSurface(art);
}

// A picture faded in at one size keeps its stretched pixels between frames: drawn again, at
// another size, or after its pixels change, it still shows what SDL's own copy shows.
TEST(FadeBlend, AFadeOverFramesKeepsShowingSdlsPixels) {
    std::mt19937 random(5);
    SDL_Surface* first = randomSurface(SDL_PIXELFORMAT_ARGB8888, 33, 21, random);
    SDL_Surface* second = randomSurface(SDL_PIXELFORMAT_ARGB8888, 33, 21, random);
    TwoScreens screens;
    // Declared after screens, so the textures are let go before the renderers that made them.
    // Index 0 belongs to fast and 1 to plain, the order in which k walks them below.
    std::vector<TexturePtr> textures;
    for (Renderer* r : {screens.fast.get(), screens.plain.get()}) {
        textures.push_back(r->textureFromPixels(pixelsOf(first), 33, 21));
        ASSERT_TRUE(textures.back());
        textures.back()->setSmoothing(true);
    }
    // The frames draw over one another on the same screens. The first three share one size, so
    // stretched pixels can be used again; the fourth needs new ones for 49.5 by 31.5; the fifth
    // keeps that size but changes the picture, so anything kept from the fourth would be stale.
    const struct {
        const char* what;
        Rect device;
        double alpha;
        bool newPixels;
    } frames[] = {
        {"first frame", {12, 6, 24.75, 15.75}, 0.2, false},
        {"same size, more opaque", {12, 6, 24.75, 15.75}, 0.5, false},
        {"moved, same size", {20, 9, 24.75, 15.75}, 0.6, false},
        {"another size", {5, 4, 49.5, 31.5}, 0.7, false},
        {"new pixels at that size", {5, 4, 49.5, 31.5}, 0.8, true},
    };
    for (const auto& f : frames) {
        std::size_t k = 0;
        for (Renderer* r : {screens.fast.get(), screens.plain.get()}) {
            if (f.newPixels) {
                ASSERT_TRUE(r->updatePixels(*textures[k], pixelsOf(second)));
            }
            r->drawTexture(*textures[k++], f.device, f.alpha);
        }
        SDL_RenderFlush(screens.fastSdl);
        SDL_RenderFlush(screens.plainSdl);
        EXPECT_EQ(pixelsOf(screens.fastScreen), pixelsOf(screens.sdlScreen)) << f.what;
    }
    SDL_FreeSurface(second);
    SDL_FreeSurface(first);
}

}  // namespace
}  // namespace px
