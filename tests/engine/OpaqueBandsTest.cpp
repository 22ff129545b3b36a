#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/OpaqueBands.h"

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

}  // namespace
}  // namespace px
