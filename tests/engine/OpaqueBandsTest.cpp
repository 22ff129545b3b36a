#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/OpaqueBands.h"
#include "engine/PictureCache.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

// A picture of w x h pixels whose alpha at each pixel is given.
struct Pixels {
    int w, h;
    std::vector<std::uint32_t> argb;
    std::uint32_t alpha(int x, int y) const {
        return argb[static_cast<std::size_t>(y * w + x)] >> 24;
    }
};

Pixels paint(int w, int h, const std::function<int(int x, int y)>& alphaAt) {
    Pixels p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.argb[static_cast<std::size_t>(y * w + x)] =
                (static_cast<std::uint32_t>(alphaAt(x, y)) << 24) | 0x00C08040u;
    return p;
}

// A disc of radius r about the middle: opaque inside, its rim fading out over two pixels.
int disc(int x, int y, int w, int h, double r) {
    const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
    return d <= r - 2 ? 255 : d >= r ? 0 : static_cast<int>(std::lround(255 * (r - d) / 2));
}

// Whatever the picture, the rectangles found lie inside it without overlapping, the opaque
// ones hold only opaque pixels, and together they hold every pixel that shows at all; a cut is
// made only where it copies enough pixels.
TEST(OpaqueBands, CoverWhatShowsOnceAndCopyOnlyOpaquePixels) {
    struct Case {
        const char* what;
        Pixels picture;
        bool useful;
        double leastCopied;  // the share of the opaque pixels copied, at least
    };
    const Case cases[] = {
        {"opaque square", paint(64, 64, [](int, int) { return 255; }), true, 1.0},
        {"disc with soft rims",
         paint(129, 117, [](int x, int y) { return disc(x, y, 129, 117, 55); }), true, 0.6},
        {"opaque inside see-through margins",
         paint(90, 70,
               [](int x, int y) { return x >= 10 && x < 80 && y >= 5 && y < 60 ? 255 : 0; }),
         true, 1.0},
        {"two blocks side by side",
         paint(120, 40, [](int x, int) { return x < 50 || x >= 60 ? 255 : 90; }), true, 0.5},
        {"see-through everywhere", paint(80, 80, [](int, int) { return 128; }), false, 0},
        {"too small to gain", paint(30, 30, [](int, int) { return 255; }), false, 0},
        {"wholly transparent", paint(80, 80, [](int, int) { return 0; }), false, 0},
        {"opaque slivers too thin to pay",
         paint(100, 100, [](int x, int y) { return (x + y) % 9 == 0 ? 255 : 40; }), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixels& p = c.picture;
        const OpaqueBands cut = OpaqueBands::find(p.argb.data(), p.w, p.h, p.w * 4, 0xFF000000u);
        EXPECT_EQ(cut.useful(), c.useful);
        std::vector<int> covered(static_cast<std::size_t>(p.w * p.h), 0);
        long copied = 0, opaque = 0;
        auto mark = [&](const PixelRect& r, bool solid) {
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= p.w &&
                        r.y + r.h <= p.h)
                << r.x << "," << r.y << " " << r.w << "x" << r.h;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    ++covered[static_cast<std::size_t>(y * p.w + x)];
                    if (solid) {
                        ++copied;
                        EXPECT_EQ(p.alpha(x, y), 255u) << "copied at " << x << "," << y;
                    }
                }
        };
        for (const PixelRect& r : cut.opaque) mark(r, true);
        for (const PixelRect& r : cut.rest) mark(r, false);
        if (!cut.useful()) continue;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const int n = covered[static_cast<std::size_t>(y * p.w + x)];
                if (p.alpha(x, y) == 255) ++opaque;
                EXPECT_LE(n, 1) << "drawn twice at " << x << "," << y;
                if (p.alpha(x, y) > 0) {
                    EXPECT_EQ(n, 1) << "left out at " << x << "," << y;
                }
            }
        EXPECT_GE(static_cast<double>(copied), c.leastCopied * static_cast<double>(opaque));
    }
}

// A headless runtime (the software renderer) of w x h device pixels.
struct SmallStage {
    SmallStage(int w, int h) : runtime(options(folder, w, h)) {}
    static RuntimeOptions options(const test::TempFolder& folder, int w, int h) {
        RuntimeOptions o;
        o.dataDir = folder.path();
        o.width = w;
        o.height = h;
        return o;
    }
    test::TempFolder folder;
    Runtime runtime;
};

const char* const kBadgeSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>"
    "<circle cx='20' cy='20' r='17' fill='#f6b830' stroke='#7a3e00' stroke-width='3'/>"
    "<rect x='13' y='12' width='14' height='16' fill='#ffffff' fill-opacity='0.7'/></svg>";

// Drawn in cheaper pieces on the software renderer (opaque parts copied, a picture stretched
// at one size frame after frame stretched once), a picture leaves the very pixels of drawing
// it in one call: unscaled at any place, faded, stretched smooth or sharp, cut by a mask,
// partly off the screen, and art whose pixels the renderer keeps in another layout.
TEST(OpaqueBands, CheapDrawsLeaveThePixelsOfWholeDraws) {
    struct Case {
        const char* what;
        // Adds the drawing under test to root; fonts and cache for what it is made of.
        std::function<void(DisplayObject& root, Runtime& runtime, PictureCache& cache)> place;
    };
    auto cell = [](DisplayObject& root, PictureCache& cache) -> Bitmap& {
        return cache.add(root, "cell", {-30, -27, 60, 54}, [](Shape& s) {
            s.fillPolygon(Shape::hexagonPoints({0, 0}, 28.3), Color::hex(0x7A3E00));
            s.fillPolygon(Shape::hexagonPoints({0, 0}, 25.1), Color::hex(0xFFD54A),
                          Color::hex(0xF08A20));
        });
    };
    // A picture of a level number, as the level list shows them: stretched to its place.
    auto label = [](DisplayObject& root, Runtime& runtime) -> Bitmap& {
        DisplayObject holder;
        auto& text = holder.make<TextField>(runtime.fonts());
        text.format.size = 30;
        text.format.color = Color::hex(0x5C3000);
        text.setText("128");
        return root.make<Bitmap>(runtime.renderer().picture(holder, {}));
    };
    const Case cases[] = {
        {"cell between pixels",
         [&](DisplayObject& root, Runtime&, PictureCache& cache) {
             Bitmap& b = cell(root, cache);
             b.x += 40.5;
             b.y += 30.97;
         }},
        {"faded cell",
         [&](DisplayObject& root, Runtime&, PictureCache& cache) {
             Bitmap& b = cell(root, cache);
             b.x += 41;
             b.y += 30.47;
             b.alpha = 0.6;
         }},
        {"cell partly off the screen",
         [&](DisplayObject& root, Runtime&, PictureCache& cache) {
             Bitmap& b = cell(root, cache);
             b.x -= 12.5;
             b.y -= 9.25;
         }},
        {"cells side by side",
         [&](DisplayObject& root, Runtime&, PictureCache& cache) {
             for (int i = 0; i < 3; ++i) {
                 Bitmap& b = cell(root, cache);
                 b.x += 30.5 + 55 * i;
                 b.y += 31.03 + (i % 2) * 28.5;
             }
         }},
        {"label stretched smoothly",
         [&](DisplayObject& root, Runtime& runtime, PictureCache&) {
             Bitmap& t = label(root, runtime);
             t.x = 20.5;
             t.y = 12.53;
             t.scaleX = t.scaleY = 0.75;
         }},
        {"faded label stretched",
         [&](DisplayObject& root, Runtime& runtime, PictureCache&) {
             Bitmap& t = label(root, runtime);
             t.x = 33.25;
             t.y = 20.03;
             t.scaleX = t.scaleY = 0.7;
             t.alpha = 0.45;
         }},
        {"label stretched and cut by a mask",
         [&](DisplayObject& root, Runtime& runtime, PictureCache&) {
             Bitmap& t = label(root, runtime);
             t.x = 20.5;
             t.y = 12.53;
             t.scaleX = t.scaleY = 0.75;
             auto& mask = root.make<Shape>();
             mask.fillRect({0, 0, 200, 30}, Color::hex(0xFFFFFF));
             mask.y = 3;
             t.setMask(&mask);
         }},
        {"picture stretched sharply",
         [&](DisplayObject& root, Runtime&, PictureCache& cache) {
             Bitmap& b = cell(root, cache);
             b.x += 60.5;
             b.y += 40.5;
             b.scaleX = 1.37;
             b.scaleY = 0.81;
             b.smoothing = false;
         }},
        {"art in another pixel layout",
         [&](DisplayObject& root, Runtime&, PictureCache&) {
             auto& art =
                 root.make<VectorImage>(std::make_shared<const std::string>(kBadgeSvg), 40.5, 40.5);
             art.x = 70.5;
             art.y = 22.97;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> frames[2];
        for (int cheap = 0; cheap < 2; ++cheap) {
            SmallStage small(220, 110);
            Runtime& runtime = small.runtime;
            ASSERT_TRUE(runtime.ok());
            runtime.renderer().setCheapDraws(cheap == 1);
            PictureCache cache(runtime.renderer(), 1);
            DisplayObject root;
            runtime.stage().addChild(root);
            // A backdrop that differs from pixel to pixel, so any blend gone wrong shows.
            cache.add(root, "backdrop", {0, 0, 220, 110}, [](Shape& s) {
                s.fillRect({-2, -2, 224, 114}, Color::hex(0x4A7BD0), Color::hex(0x102040));
                for (int i = 0; i < 9; ++i)
                    s.fillPolygon(Shape::hexagonPoints({13.7 + 25.3 * i, 40.2 + 7 * (i % 3)}, 17),
                                  Color::hex(0xFFFFFF, static_cast<std::uint8_t>(20 + 25 * i)));
            });
            c.place(root, runtime, cache);
            // The second and third frames draw what was seen drawn at one size before.
            for (int frame = 0; frame < 3; ++frame) {
                runtime.draw(true);
                const std::vector<std::uint32_t> seen =
                    runtime.renderer().readPixels(0, 0, 220, 110);
                frames[cheap].insert(frames[cheap].end(), seen.begin(), seen.end());
            }
        }
        ASSERT_EQ(frames[0].size(), frames[1].size());
        std::size_t differ = 0, first = 0;
        for (std::size_t i = 0; i < frames[0].size(); ++i)
            if (frames[0][i] != frames[1][i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "first at frame " << first / (220 * 110) << ", " << first % 220
                              << "," << (first / 220) % 110;
    }
}

// The level cells' kind of picture (soft rims about an opaque face) is found opaque where the
// software renderer can copy it.
TEST(OpaqueBands, AreFoundForCellPicturesOnTheSoftwareRenderer) {
    SmallStage small(64, 64);
    ASSERT_TRUE(small.runtime.ok());
    PictureCache cache(small.runtime.renderer(), 1.5);
    const Picture made = cache.picture("cell", {-30, -27, 60, 54}, [](Shape& s) {
        s.fillPolygon(Shape::hexagonPoints({0, 0}, 28.3), Color::hex(0xFFD54A));
    });
    ASSERT_TRUE(made.texture);
    EXPECT_TRUE(made.texture->opaqueBands().useful());
}

}  // namespace
}  // namespace px
