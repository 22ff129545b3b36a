#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/PolygonRaster.h"

namespace px {
namespace {

// The polygon cut to the picture's box, one side at a time.
std::vector<Point> cutToBox(std::vector<Point> pts, double w, double h) {
    auto cutBy = [&pts](auto inside, auto cross) {
        std::vector<Point> out;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i], b = pts[(i + 1) % pts.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        pts = out;
    };
    auto atX = [](Point a, Point b, double x) {
        return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
    auto atY = [](Point a, Point b, double y) {
        return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
    cutBy([](Point p) { return p.x >= 0; }, [&](Point a, Point b) { return atX(a, b, 0); });
    cutBy([w](Point p) { return p.x <= w; }, [&](Point a, Point b) { return atX(a, b, w); });
    cutBy([](Point p) { return p.y >= 0; }, [&](Point a, Point b) { return atY(a, b, 0); });
    cutBy([h](Point p) { return p.y <= h; }, [&](Point a, Point b) { return atY(a, b, h); });
    return pts;
}

double area(const std::vector<Point>& pts) {
    double twice = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

std::vector<Point> hexagon(Point c, double r) {
    std::vector<Point> pts;
    for (int i = 0; i < 6; ++i) {
        const double a = 3.14159265358979323846 / 3 * i;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

struct CoverCase {
    std::string name;
    std::vector<Point> points;
    std::vector<Point> opaqueAt;  // pixels wholly inside
};

// An opaque fill over nothing covers each pixel by its share of the polygon: summed, the
// picture's alpha is the polygon's area inside the picture, and the pixels wholly inside are
// the fill's colour. Long runs of a row that no edge crosses are filled in one go, so the cases
// cross every side of the picture, run over several bands of rows and have edges that touch
// a whole row; narrow ones cross the sides too.
TEST(PolygonRaster, CoversEachPixelByItsShareOfThePolygon) {
    constexpr int kW = 90, kH = 80;
    const std::vector<CoverCase> cases = {
        {"hexagon inside", hexagon({45.3, 40.7}, 30.2), {{45, 40}, {20, 40}, {68, 40}}},
        {"over the left side", hexagon({8.4, 40.2}, 30), {{0, 40}, {1, 40}, {30, 40}}},
        {"over the right side", hexagon({85.6, 30.1}, 25), {{89, 30}, {70, 30}}},
        {"over the top and bottom",
         {{10.5, -20.2}, {70.7, -15}, {75.1, 100.3}, {5.2, 95}},
         {{40, 0}, {40, 79}, {12, 40}}},
        {"a sliver", {{3.1, 2.2}, {86.4, 70.9}, {85.9, 71.5}, {2.6, 2.8}}, {}},
        {"a flat bar across",
         {{-5, 30.3}, {95, 30.3}, {95, 32.7}, {-5, 32.9}},
         {{45, 31}, {0, 31}}},
        {"a tilted wide quad", {{2, 10}, {88, 14.5}, {86, 66}, {4, 70.2}}, {{45, 40}, {5, 40}}},
        // Narrow polygons (pieces of an outline) are summed across their whole width.
        {"a narrow tilted piece", {{20.3, 30.1}, {25.6, 28.4}, {26.7, 31.2}, {21.4, 33.5}}, {}},
        {"a narrow square", {{50, 20}, {58, 20}, {58, 28}, {50, 28}}, {{50, 20}, {57, 27}}},
        {"a narrow piece over the left side",
         {{-3.2, 50.5}, {4.7, 49.1}, {5.3, 55.8}, {-2.6, 57.2}},
         {{0, 53}, {1, 53}}},
        {"a narrow piece over the right side",
         {{84.1, 10.2}, {93.5, 11.7}, {92.8, 18.6}, {85.2, 17.9}},
         {{89, 14}, {87, 14}}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        PolygonRaster raster(kW, kH);
        raster.fill(c.points, Color::hex(0x336699), Color::hex(0x336699), 0, 0);
        const std::vector<std::uint32_t> px = raster.takePixels();
        ASSERT_EQ(px.size(), static_cast<std::size_t>(kW * kH));
        double alpha = 0;
        for (std::uint32_t p : px) alpha += (p >> 24) / 255.0;
        const double expected = area(cutToBox(c.points, kW, kH));
        // Each rim pixel's alpha is rounded to a step of 1/255.
        EXPECT_NEAR(alpha, expected, 1.0 + expected * 0.002);
        for (const Point& at : c.opaqueAt) {
            const std::uint32_t p =
                px[static_cast<std::size_t>(at.y) * kW + static_cast<std::size_t>(at.x)];
            EXPECT_EQ(p, 0xFF336699u) << "at " << at.x << "," << at.y;
        }
    }
}

// A see-through fill over another blends over what each pixel holds: inside both the result is
// the two blended in turn, and inside only the first it is the first alone.
TEST(PolygonRaster, ASeeThroughFillBlendsOverWhatIsThere) {
    PolygonRaster raster(60, 40);
    const Color half = Color::hex(0xFF0000, 128);
    raster.fill({{0, 0}, {60, 0}, {60, 20}, {0, 20}}, half, half, 0, 0);
    const Color blue = Color::hex(0x0000FF, 128);
    raster.fill({{-10, -10}, {30.5, -10}, {30.5, 50}, {-10, 50}}, blue, blue, 0, 0);
    const std::vector<std::uint32_t> px = raster.takePixels();
    auto at = [&px](int x, int y) { return px[static_cast<std::size_t>(y) * 60 + x]; };
    // Red at 128, then blue at 128 over it: alpha 128 + 127 * 128 / 255, colours by share.
    for (int x : {0, 15, 29}) {
        EXPECT_EQ(at(x, 10), at(0, 10)) << x;
        EXPECT_EQ(at(x, 30), 0x800000FFu) << x;
    }
    const std::uint32_t both = at(0, 10);
    EXPECT_EQ(both >> 24, 192u);
    EXPECT_NEAR(static_cast<int>((both >> 16) & 0xFF), 85, 1);
    EXPECT_NEAR(static_cast<int>(both & 0xFF), 170, 1);
    for (int x : {31, 45, 59}) EXPECT_EQ(at(x, 10), 0x80FF0000u) << x;
    EXPECT_EQ(at(45, 30), 0u);
}

// A see-through cover over an opaque pixel gives each channel (src * a + dst * (255 - a) + 127)
// / 255 exactly, for every value a channel below can hold and covers from the faintest to the
// nearly whole.
TEST(PolygonRaster, ASeeThroughCoverBlendsEachChannelByTheRoundingRule) {
    const std::vector<std::uint8_t> covers = {1, 2, 77, 127, 128, 200, 253, 254};
    constexpr int kW = 256;
    const int rows = static_cast<int>(covers.size());
    PolygonRaster raster(kW, rows);
    auto under = [](int x) {
        return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x),
                     static_cast<std::uint8_t>(x ^ 0x5A), 255};
    };
    for (int x = 0; x < kW; ++x) {
        const double l = x, r = x + 1.0;
        raster.fill({{l, 0}, {r, 0}, {r, double(rows)}, {l, double(rows)}}, under(x), under(x), 0,
                    0);
    }
    const Color over{0xC8, 0x64, 0x1F, 0};
    for (int y = 0; y < rows; ++y) {
        Color c = over;
        c.a = covers[static_cast<std::size_t>(y)];
        const double t = y, b = y + 1.0;
        raster.fill({{0, t}, {double(kW), t}, {double(kW), b}, {0, b}}, c, c, 0, 0);
    }
    const std::vector<std::uint32_t> px = raster.takePixels();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t a = covers[static_cast<std::size_t>(y)];
            auto mix = [a](std::uint32_t src, std::uint32_t dst) {
                return (src * a + dst * (255 - a) + 127) / 255;
            };
            const Color d = under(x);
            const std::uint32_t want =
                0xFF000000u | mix(over.r, d.r) << 16 | mix(over.g, d.g) << 8 | mix(over.b, d.b);
            ASSERT_EQ(px[static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)], want)
                << "cover " << a << " over column " << x;
        }
}

// Straight colours are the premultiplied ones divided back out, rounded, for every alpha: a
// colour faded over nothing from opaque to nearly clear comes back as SDL would divide it, row
// by row. Written into rows of another pitch, the picture is the one takePixels hands over.
TEST(PolygonRaster, GivesStraightColoursForEveryAlphaAtAnyPitch) {
    constexpr int kW = 7, kH = 260;
    auto faded = [] {
        PolygonRaster raster(kW, kH);
        // Whole pixels, so each row is covered fully by one alpha of the fade.
        raster.fill({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}, Color::hex(0xC8643A, 255),
                    Color::hex(0xC8643A, 0), 0, kH);
        // A second see-through fill over part of it, so colours are no fill's own.
        raster.fill({{2, 0}, {5, 0}, {5, kH}, {2, kH}}, Color::hex(0x1E90FF, 77),
                    Color::hex(0x1E90FF, 77), 0, 0);
        return raster;
    };
    PolygonRaster taken = faded();
    const std::vector<std::uint32_t> px = taken.takePixels();
    int alphas = 0;
    for (int y = 0; y < kH; ++y) {
        const std::uint32_t p = px[static_cast<std::size_t>(y) * kW];
        const std::uint32_t a = p >> 24;
        if (a == 0) {
            EXPECT_EQ(p, 0u) << y;
            continue;
        }
        ++alphas;
        // Over nothing the premultiplied channel is round(c * a / 255).
        auto straight = [a](std::uint32_t c) {
            const std::uint32_t pm = (c * a + 127) / 255;
            return std::min<std::uint32_t>(255, (pm * 255 + a / 2) / a);
        };
        EXPECT_EQ(p, a << 24 | straight(0xC8) << 16 | straight(0x64) << 8 | straight(0x3A))
            << "row " << y << ", alpha " << a;
    }
    EXPECT_GT(alphas, 250);
    constexpr int kPitch = kW * 4 + 12;
    std::vector<unsigned char> rows(static_cast<std::size_t>(kPitch) * kH, 0xAB);
    PolygonRaster written = faded();
    written.writePixels(rows.data(), kPitch);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, rows.data() + static_cast<std::ptrdiff_t>(y) * kPitch + x * 4, 4);
            ASSERT_EQ(p, px[static_cast<std::size_t>(y) * kW + x]) << x << "," << y;
        }
    // Past each row's pixels the buffer is left alone.
    EXPECT_EQ(rows[kW * 4], 0xAB);
    EXPECT_EQ(written.width(), 0);
}

}  // namespace
}  // namespace px
