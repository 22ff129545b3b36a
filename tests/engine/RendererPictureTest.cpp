#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/FontLibrary.h"
#include "engine/PictureCache.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/VectorImage.h"
#include "tests/engine/SmallStage.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

using test::SmallStage;

struct PictureCase {
    std::string name;
    std::function<void(DisplayObject& holder, FontLibrary& fonts)> draw;
};

// A picture of a drawing, shown over a background, looks like the drawing shown there
// directly: see-through fills, layers of them, the soft rims of polygons and the soft edges of
// glyphs keep their colours instead of coming out darker.
TEST(RendererPicture, ShowsWhatTheDrawingShowed) {
    const std::vector<PictureCase> cases = {
        {"translucent fill",
         [](DisplayObject& h, FontLibrary&) {
             h.make<Shape>().fillRect({2, 2, 60, 40}, Color::hex(0xFFFFFF, 96));
         }},
        {"translucent layers",
         [](DisplayObject& h, FontLibrary&) {
             auto& s = h.make<Shape>();
             s.fillRect({2, 2, 60, 40}, Color::hex(0xFFD54A, 140));
             s.fillRect({20, 10, 60, 40}, Color::hex(0xE0306A, 90));
         }},
        {"gradient fading out",
         [](DisplayObject& h, FontLibrary&) {
             h.make<Shape>().fillRect({2, 2, 50, 60}, Color::hex(0x40FF80, 255),
                                      Color::hex(0x40FF80, 10));
         }},
        {"soft polygon rims",
         [](DisplayObject& h, FontLibrary&) {
             h.make<Shape>().fillPolygon(Shape::hexagonPoints({30.3, 28.6}, 25.4),
                                         Color::hex(0xFFC020));
             h.make<Shape>().fillEllipse({70.5, 30.2}, 14.3, 9.7, Color::hex(0xF0F0F0, 180));
         }},
        {"soft glyph edges",
         [](DisplayObject& h, FontLibrary& fonts) {
             auto& text = h.make<TextField>(fonts);
             text.x = 2;
             text.y = 2;
             text.format.size = 26;
             text.format.color = Color::hex(0xFFF3B0);
             text.setText("Honey gold");
         }},
        {"glyphs over a see-through plate",
         [](DisplayObject& h, FontLibrary& fonts) {
             h.make<Shape>().fillRect({2, 2, 90, 34}, Color::hex(0x000000, 110));
             auto& text = h.make<TextField>(fonts);
             text.x = 6;
             text.y = 4;
             text.format.size = 22;
             text.format.color = Color::hex(0xFF8040, 200);
             text.setText("Wax");
         }},
    };
    SmallStage small(140, 90);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayObject holder;
        holder.x = 9;
        holder.y = 7;
        c.draw(holder, runtime.fonts());
        runtime.stage().addChild(holder);
        const std::vector<std::uint32_t> direct = test::stagePixels(runtime);

        // The drawings keep clear of the picture's own edges, where their soft rims would be
        // cut off.
        const Rect b = holder.localBounds();
        const int w = static_cast<int>(std::ceil(b.right())) + 2,
                  h = static_cast<int>(std::ceil(b.bottom())) + 2;
        const Picture made = runtime.renderer().picture(holder, {{0, 0, double(w), double(h)}, 1});
        ASSERT_TRUE(made.texture);
        holder.removeFromParent();
        Bitmap picture(made);
        picture.x = holder.x;
        picture.y = holder.y;
        runtime.stage().addChild(picture);
        const std::vector<std::uint32_t> shown = test::stagePixels(runtime);
        picture.removeFromParent();

        int worst = 0, drawn = 0, at = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            if (test::colourGap(direct[i], 0xFF204080) > 0) ++drawn;
            const int gap = test::colourGap(direct[i], shown[i]);
            if (gap > worst) worst = gap, at = static_cast<int>(i);
        }
        ASSERT_GT(drawn, 0) << "the drawing showed nothing";
        EXPECT_LE(worst, 3) << "worst at " << at % 140 << "," << at / 140;
    }
}

// A picture put in a drawing's place shows what the drawing showed, see-through parts
// included, and takes its place in the display list.
TEST(RendererPicture, ReplacesADrawingInItsPlace) {
    SmallStage small(200, 100);
    Runtime& runtime = small.runtime;
    DisplayObject root;
    runtime.stage().addChild(root);
    root.make<DisplayObject>().name = "below";
    auto& shape = root.make<Shape>();
    shape.name = "bar";
    shape.x = 10;
    shape.y = 20;
    shape.scaleX = 2;
    shape.fillRect({0, 0, 40, 30}, Color::hex(0xFFFFFF, 96), Color::hex(0xFFD54A, 200));
    root.make<DisplayObject>().name = "above";
    // Inside the fill, where a stretched picture and the polygons agree (their soft edges are
    // smoothed differently).
    const int points[][2] = {{30, 22}, {60, 35}, {80, 48}, {5, 5}};
    std::uint32_t before[4];
    for (int i = 0; i < 4; ++i) before[i] = test::stagePixel(runtime, points[i][0], points[i][1]);

    DisplayObject& picture = Bitmap::replace(shape, runtime.renderer(), 2);
    ASSERT_NE(&picture, static_cast<DisplayObject*>(&shape));
    EXPECT_EQ(picture.name, "bar");
    EXPECT_EQ(root.childIndex(picture), 1);
    EXPECT_EQ(root.numChildren(), 3u) << "the drawing is gone";
    EXPECT_DOUBLE_EQ(picture.x, 10);
    EXPECT_DOUBLE_EQ(picture.scaleX, 2);
    EXPECT_NEAR(picture.width(), 80, 0.5);
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t after = test::stagePixel(runtime, points[i][0], points[i][1]);
        EXPECT_LE(test::colourGap(before[i], after), 3)
            << "at " << points[i][0] << "," << points[i][1] << ": " << std::hex << before[i]
            << " became " << after;
    }
}

// Pictures that can be made again (placed by a cache, or put in a drawing's place) hold no
// pixels while off the stage, and come back pixel for pixel the same when shown again; a
// trimmed cache forgets only what nothing shows.
TEST(RendererPicture, AreLetGoOffTheStageAndComeBackTheSame) {
    struct Case {
        const char* what;
        std::function<Bitmap&(DisplayObject& root, PictureCache& cache, Renderer& renderer)> place;
    };
    const Case cases[] = {
        {"cached drawing",
         [](DisplayObject& root, PictureCache& cache, Renderer&) -> Bitmap& {
             return cache.add(root, "cell", {0, 0, 50, 30}, [](Shape& s) {
                 s.fillRect({0, 0, 50, 30}, Color::hex(0xFFFFFF, 96), Color::hex(0xFFD54A, 200));
             });
         }},
        {"drawing replaced by its picture",
         [](DisplayObject& root, PictureCache&, Renderer& renderer) -> Bitmap& {
             auto& shape = root.make<Shape>();
             shape.x = 7.5;
             shape.fillRect({0, 0, 50, 30}, Color::hex(0xE0306A, 140));
             return static_cast<Bitmap&>(Bitmap::replace(shape, renderer, 1.5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallStage small(80, 40);
        Runtime& runtime = small.runtime;
        PictureCache cache(runtime.renderer(), 1);
        DisplayObject root;
        runtime.stage().addChild(root);
        Bitmap& picture = c.place(root, cache, runtime.renderer());
        const std::vector<std::uint32_t> shown = test::stagePixels(runtime);
        ASSERT_TRUE(picture.texture());

        root.removeFromParent();
        EXPECT_FALSE(picture.texture()) << "kept while off the stage";
        cache.trim();
        EXPECT_EQ(cache.size(), 0u);

        runtime.stage().addChild(root);
        EXPECT_EQ(test::stagePixels(runtime), shown);
        cache.trim();
        EXPECT_EQ(cache.size(), std::size_t{std::string(c.what) == "cached drawing"})
            << "a picture shown stays";
    }
}

// A drawing one colour across each row (a gradient, soft side rims and all) is kept as a narrow
// strip and shows the very pixels of the whole picture: on whole frames, and on frames that
// redraw only where something moved over it, so it still counts as a cover copied pixel for
// pixel. A drawing whose rows differ between their rims is kept whole.
TEST(RendererPicture, UniformRowsAreKeptAsAStripOfTheSamePixels) {
    struct Case {
        const char* what;
        PictureCache::Drawing draw;
        bool column;
    };
    const Case cases[] = {
        {"gradient past the sides",
         [](Shape& s) {
             s.fillRect({-2, -2, 184, 48}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
         },
         true},
        {"gradient with a cell on it",
         [](Shape& s) {
             s.fillRect({-2, -2, 184, 48}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
             s.fillPolygon(Shape::hexagonPoints({90, 20}, 6), Color::hex(0xFFFFFF, 40));
         },
         false},
        {"gradient with soft sides",
         [](Shape& s) {
             s.fillRect({0.5, 0, 179, 47}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallStage small(200, 52);
        Runtime& runtime = small.runtime;
        ASSERT_TRUE(runtime.ok());
        // Shown at the density it was made at, pixel for pixel.
        PictureCache cache(runtime.renderer(), 1);
        const Rect area{0, 0, 180, 45};
        DisplayObject root;
        runtime.stage().addChild(root);
        // Something small above the backdrop, moved between frames.
        auto& chip = root.make<Shape>();
        chip.fillEllipse({6, 6}, 5, 5, Color::hex(0xF6B830, 200));
        Bitmap* backdrop = nullptr;
        auto shows = [&](PictureOptions options) {
            if (backdrop) root.destroyOwned(*backdrop);
            backdrop =
                &cache.add(root, options.uniformRows ? "column" : "whole", area, c.draw, options);
            root.setChildIndex(*backdrop, 0);
            return test::stagePixels(runtime);
        };
        const std::vector<std::uint32_t> whole = shows({.opaque = true});
        const std::vector<std::uint32_t> column = shows({.opaque = true, .uniformRows = true});
        EXPECT_EQ(column, whole);
        const Picture made = cache.picture("column", area, c.draw, {.uniformRows = true});
        ASSERT_TRUE(made.texture);
        EXPECT_EQ(made.texture->heldAsStrip(), c.column);
        EXPECT_EQ(made.texture->pixelWidth(), 180) << "the width shown stays the whole";

        for (const Point to : {Point{20.5, 11}, Point{100, 30.25}, Point{170, 3}}) {
            chip.x = to.x;
            chip.y = to.y;
            const std::vector<std::uint32_t> changed = test::stagePixels(runtime);
            runtime.draw(true);
            EXPECT_EQ(changed, runtime.renderer().readPixels(0, 0, 200, 52))
                << "with the chip at " << to.x << "," << to.y;
        }
    }
}

// A bar of uniform rows put in its drawing's place as a strip shows what the whole picture
// showed, also once it is let go off the stage and made again; a bar stretched wider (a
// screen wider than the design) stays whole, as a strip cannot be smoothed as it was.
TEST(RendererPicture, ABarReplacedAsAStripShowsTheWholePicturesPixels) {
    struct Case {
        double scaleX;
        double density;  // the stage's, which the picture is made at
        bool strip;
    };
    const Case cases[] = {{1, 1, true}, {1, 1.5, true}, {1.25, 1, false}, {1.0625, 1.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stretched " << c.scaleX << " at " << c.density);
        SmallStage small(240, 60);
        Runtime& runtime = small.runtime;
        ASSERT_TRUE(runtime.ok());
        DisplayObject root;
        root.scaleX = root.scaleY = c.density;
        runtime.stage().addChild(root);
        auto shows = [&](bool uniformRows) {
            root.destroyAllOwned();
            auto& bar = root.make<Shape>();
            bar.fillRect({0, 0, 150, 30}, Color::hex(0x1E3B80, 170), Color::hex(0x17306C, 200));
            bar.fillRect({0, 27, 150, 3}, Color::hex(0xFFFFFF, 40));
            bar.scaleX = c.scaleX;
            bar.y = 4;
            auto& made = static_cast<Bitmap&>(
                Bitmap::replace(bar, runtime.renderer(), c.density, uniformRows));
            const std::vector<std::uint32_t> first = test::stagePixels(runtime);
            EXPECT_EQ(made.texture()->heldAsStrip(), uniformRows && c.strip);
            root.removeFromParent();
            EXPECT_FALSE(made.texture()) << "let go off the stage";
            runtime.stage().addChild(root);
            EXPECT_EQ(test::stagePixels(runtime), first) << "made again the same";
            EXPECT_EQ(made.texture()->heldAsStrip(), uniformRows && c.strip);
            return first;
        };
        const std::vector<std::uint32_t> whole = shows(false);
        EXPECT_EQ(shows(true), whole);
    }
}

// The stage's pixels while root shows the cache's picture of draw over area, which then goes.
std::vector<std::uint32_t> shownOnce(Runtime& runtime, DisplayObject& root, PictureCache& cache,
                                     const Rect& area, const PictureCache::Drawing& draw,
                                     PictureOptions options) {
    Bitmap& b = cache.add(root, "it", area, draw, options);
    std::vector<std::uint32_t> pixels = test::stagePixels(runtime);
    root.destroyOwned(b);
    return pixels;
}

// A picture made ahead in two steps (its drawing's own pictures in one frame, the picture in a
// later one) shows the very pixels of one made at once, draws its drawing only once, and
// reports when nothing is left to do; so does a shape flattened in two steps.
TEST(RendererPicture, MadeInStepsShowsThePixelsOfOneMadeAtOnce) {
    struct Case {
        const char* what;
        PictureCache::Drawing draw;
        PictureOptions options;
    };
    const Case cases[] = {
        {"backdrop gradient kept as a strip",
         [](Shape& s) {
             s.fillRect({-2, -2, 184, 48}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
         },
         {.opaque = true, .uniformRows = true}},
        {"scaled and placed by the drawing",
         [](Shape& s) {
             s.scaleX = s.scaleY = 1.75;
             s.x = 3.5;
             s.fillRect({0, 0, 90, 22}, Color::hex(0x3A66B5), Color::hex(0x1B2F63));
         },
         {.opaque = true}},
        {"see-through soft rims",
         [](Shape& s) {
             s.fillPolygon(Shape::hexagonPoints({40.3, 22.6}, 19.4), Color::hex(0xFFC020, 150));
             s.fillEllipse({120.5, 20.2}, 30.3, 12.7, Color::hex(0xF0F0F0, 90));
         },
         {}},
    };
    const Rect area{0, 0, 180, 45};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallStage small(200, 52);
        Runtime& runtime = small.runtime;
        ASSERT_TRUE(runtime.ok());
        // Made at a density other than 1, as on a phone.
        PictureCache atOnce(runtime.renderer(), 1.25), inSteps(runtime.renderer(), 1.25);
        DisplayObject root;
        runtime.stage().addChild(root);
        auto shown = [&](PictureCache& cache) {
            return shownOnce(runtime, root, cache, area, c.draw, c.options);
        };
        const std::vector<std::uint32_t> whole = shown(atOnce);

        int drawn = 0;
        const PictureCache::Drawing counted = [&](Shape& s) {
            ++drawn;
            c.draw(s);
        };
        EXPECT_TRUE(inSteps.prepare("it", area, counted, c.options)) << "the drawing";
        EXPECT_TRUE(inSteps.prepare("it", area, counted, c.options)) << "the picture";
        EXPECT_FALSE(inSteps.prepare("it", area, counted, c.options)) << "nothing left";
        EXPECT_EQ(inSteps.picture("it", area, counted, c.options).texture,
                  inSteps.picture("it", area, counted, c.options).texture);
        EXPECT_EQ(drawn, 1) << "the drawing made in the first step serves the picture";
        EXPECT_EQ(shown(inSteps), whole);
    }

    // A shape on the stage, flattened in two steps: the first makes what the second copies.
    SmallStage small(200, 52);
    Runtime& runtime = small.runtime;
    PictureCache cache(runtime.renderer(), 1);
    auto flattened = [&](bool inSteps) {
        DisplayObject root;
        root.scaleX = root.scaleY = 1.5;
        auto& shape = root.make<Shape>();
        shape.fillRect({-2, -2, 130, 40}, Color::hex(0x2B4C8C), Color::hex(0x16264A));
        shape.visible = false;  // as the shell's background is until the menu shows it
        runtime.stage().addChild(root);
        if (inSteps) {
            cache.prepareFlatten(shape, {.opaque = true, .uniformRows = true});
            EXPECT_TRUE(shape.drawnTexture()) << "the first step made nothing";
        }
        cache.flatten(shape, {.opaque = true, .uniformRows = true});
        shape.visible = true;
        std::vector<std::uint32_t> pixels = test::stagePixels(runtime);
        root.removeFromParent();
        return pixels;
    };
    const std::vector<std::uint32_t> atOnce = flattened(false);
    EXPECT_EQ(flattened(true), atOnce);
}

// A picture of one shape that covers it opaquely is taken from the shape's own pixels; it
// has the very pixels of drawing the shape into a picture, as a drawing with anything beside
// the shape is made. Shapes with see-through parts, or short of the picture's sides, are made
// by drawing too.
TEST(RendererPicture, AnOpaqueShapeAloneGivesThePixelsItsDrawingGives) {
    struct Case {
        const char* what;
        PictureCache::Drawing draw;
        PictureOptions options;
    };
    const Case cases[] = {
        {"backdrop scaled and placed within a pixel",
         [](Shape& s) {
             s.scaleX = s.scaleY = 1.37;
             s.x = 0.35;
             s.fillRect({-2, -2, 140, 40}, Color::hex(0x3A66B5), Color::hex(0x1B2F63));
             s.fillPolygon(Shape::hexagonPoints({40.3, 12.6}, 9.4), Color::hex(0xFFFFFF, 30));
         },
         {.opaque = true}},
        {"upside-down gradient kept as a strip",
         [](Shape& s) {
             s.scaleY = -1;
             s.y = 45;
             s.fillRect({-2, -2, 184, 50}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
         },
         {.opaque = true, .uniformRows = true}},
        {"see-through cell",
         [](Shape& s) {
             s.fillRect({-2, -2, 184, 50}, Color::hex(0x4A7BD0, 200));
             s.fillPolygon(Shape::hexagonPoints({90, 20}, 16), Color::hex(0xFFFFFF, 90));
         },
         {}},
        {"short of the right side",
         [](Shape& s) {
             s.fillRect({-2, -2, 150, 50}, Color::hex(0xE0306A));
         },
         {}},
    };
    const Rect area{0, 0, 180, 45};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallStage small(200, 52);
        Runtime& runtime = small.runtime;
        ASSERT_TRUE(runtime.ok());
        PictureCache alone(runtime.renderer(), 1.25), beside(runtime.renderer(), 1.25);
        DisplayObject root;
        runtime.stage().addChild(root);
        const std::vector<std::uint32_t> drawn = shownOnce(
            runtime, root, beside, area,
            [&](Shape& s) {
                c.draw(s);
                s.parent()->make<DisplayObject>();  // a neighbour: the picture is drawn
            },
            c.options);
        EXPECT_EQ(shownOnce(runtime, root, alone, area, c.draw, c.options), drawn);
    }

    // A shape flattened into its own picture, as the shell's background is.
    SmallStage small(200, 52);
    Runtime& runtime = small.runtime;
    PictureCache cache(runtime.renderer(), 1);
    auto flattened = [&](bool withNeighbour) {
        DisplayObject root;
        root.scaleX = root.scaleY = 1.5;
        auto& shape = root.make<Shape>();
        shape.fillRect({-2, -2, 130, 40}, Color::hex(0x2B4C8C), Color::hex(0x16264A));
        shape.fillEllipse({60.5, 15.2}, 14.3, 9.7, Color::hex(0xF0F0F0, 60));
        if (withNeighbour) shape.make<DisplayObject>();
        runtime.stage().addChild(root);
        cache.flatten(shape, {.opaque = true});
        std::vector<std::uint32_t> pixels = test::stagePixels(runtime);
        root.removeFromParent();
        return pixels;
    };
    EXPECT_EQ(flattened(false), flattened(true));
}

// Pictures of objects placed by the cache are let go when none of those objects is on the
// stage any more (a screen closed), and come back the same; those still shown somewhere, those
// held as a strip and those made ahead for no one yet stay.
TEST(RendererPicture, PicturesPlacedOffTheStageAreLetGoUnlessStillShownOrCheap) {
    const PictureCache::Drawing whole = [](Shape& s) {
        s.fillRect({-2, -2, 84, 44}, Color::hex(0x3A66B5), Color::hex(0x1B2F63));
        s.fillPolygon(Shape::hexagonPoints({30, 20}, 12), Color::hex(0xFFFFFF, 40));
    };
    const PictureCache::Drawing strip = [](Shape& s) {
        s.fillRect({-2, -2, 84, 44}, Color::hex(0x4A7BD0), Color::hex(0x23438E));
    };
    const Rect area{0, 0, 80, 40};
    const PictureOptions backdrop{.opaque = true, .uniformRows = true};
    struct Case {
        const char* what;
        PictureCache::Drawing draw;
        bool placedTwice;  // a second object shows it from a parent that stays on the stage
        bool kept;
    };
    const Case cases[] = {
        {"whole picture of a closed screen", whole, false, false},
        {"whole picture still shown elsewhere", whole, true, true},
        {"picture held as a strip", strip, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallStage small(80, 40);
        Runtime& runtime = small.runtime;
        PictureCache cache(runtime.renderer(), 1);
        DisplayObject closing, staying;
        runtime.stage().addChild(closing);
        runtime.stage().addChild(staying);
        cache.add(closing, "backdrop", area, c.draw, backdrop);
        if (c.placedTwice) cache.add(staying, "backdrop", area, c.draw, backdrop);
        const std::vector<std::uint32_t> shown = test::stagePixels(runtime);
        EXPECT_TRUE(cache.prepare("ahead", area, whole, backdrop));
        EXPECT_TRUE(cache.prepare("ahead", area, whole, backdrop));

        closing.removeFromParent();
        cache.releaseOffStage();
        EXPECT_EQ(!cache.prepare("backdrop", area, c.draw, backdrop), c.kept);
        EXPECT_FALSE(cache.prepare("ahead", area, whole, backdrop)) << "made ahead, let go";

        runtime.stage().addChildAt(closing, 0);
        EXPECT_EQ(test::stagePixels(runtime), shown);
    }
}

const char* const kBadgeSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>"
    "<circle cx='20' cy='20' r='17' fill='#f6b830' stroke='#7a3e00' stroke-width='3'/>"
    "<rect x='13' y='12' width='14' height='16' fill='#ffffff' fill-opacity='0.7'/></svg>";

// Drawn in cheaper pieces on the software renderer (opaque parts copied, a picture stretched
// at one size frame after frame stretched once), a picture leaves the very pixels of drawing
// it in one call: unscaled at any place, faded, stretched smooth or sharp, cut by a mask,
// partly off the screen, and art whose pixels the renderer keeps in another layout.
TEST(RendererPicture, CheapDrawsLeaveThePixelsOfWholeDraws) {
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
        {"shape drawn again in later frames, between pixels",
         [&](DisplayObject& root, Runtime&, PictureCache&) {
             // Its picture is searched for opaque bands in the second frame, as a board tile's.
             auto& tile = root.make<Shape>();
             tile.fillPolygon(Shape::hexagonPoints({0, 0}, 31.7), Color::hex(0x0B1A3A, 70));
             tile.fillPolygon(Shape::hexagonPoints({0, -2}, 30.2), Color::hex(0xD9962A),
                              Color::hex(0xA8680C));
             tile.x = 96.3;
             tile.y = 51.71;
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
TEST(RendererPicture, OpaqueBandsAreFoundForCellPicturesOnTheSoftwareRenderer) {
    SmallStage small(64, 64);
    ASSERT_TRUE(small.runtime.ok());
    PictureCache cache(small.runtime.renderer(), 1.5);
    const Picture made = cache.picture("cell", {-30, -27, 60, 54}, [](Shape& s) {
        s.fillPolygon(Shape::hexagonPoints({0, 0}, 28.3), Color::hex(0xFFD54A));
    });
    ASSERT_TRUE(made.texture);
    EXPECT_TRUE(made.texture->opaqueBands().useful());
}

// A shape's picture is never searched for opaque bands, so one remade every frame (a tile
// flying and shrinking) never pays for the search; one that stays (a board tile), drawn frame
// after frame by the screen's own blend, shows what SDL's whole draw shows.
TEST(RendererPicture, ShapePicturesNeedNoOpaqueBandsToShowSdlsPixels) {
    SmallStage small(120, 100);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    auto& tile = runtime.stage().make<Shape>();
    tile.fillPolygon(Shape::hexagonPoints({0, 0}, 40), Color::hex(0xFFD54A));
    tile.x = 60.4;
    tile.y = 50.2;
    auto& flying = runtime.stage().make<Shape>();
    flying.fillPolygon(Shape::hexagonPoints({0, 0}, 30), Color::hex(0xE8650C));
    flying.x = 40;
    flying.y = 40;
    runtime.draw(true);
    ASSERT_TRUE(tile.drawnTexture());
    EXPECT_FALSE(tile.drawnTexture()->opaqueBands().useful()) << "searched in its first frame";
    for (int frame = 1; frame <= 3; ++frame) {
        flying.scaleX = flying.scaleY = 1 - 0.1 * frame;
        runtime.draw(true);
        ASSERT_TRUE(flying.drawnTexture());
        EXPECT_FALSE(flying.drawnTexture()->opaqueBands().useful()) << "frame " << frame;
    }
    const std::vector<std::uint32_t> cheap = runtime.renderer().readPixels(0, 0, 120, 100);
    runtime.renderer().setCheapDraws(false);
    runtime.draw(true);
    EXPECT_EQ(runtime.renderer().readPixels(0, 0, 120, 100), cheap);
}

// However large the area asked for, a picture holds at most four screens of the device's
// pixels (a tall phone size once asked for 18 GB) and still covers the area it was asked for;
// pictures within that size are made at the density asked.
TEST(RendererPicture, IsCappedAtTheDevicesPixelSize) {
    SmallStage small(64, 256);
    Runtime& runtime = small.runtime;
    ASSERT_TRUE(runtime.ok());
    const std::int64_t most = 4 * 64 * 256;
    EXPECT_EQ(runtime.renderer().maxPicturePixels(), most);
    struct Case {
        Rect area;
        double density;
        bool capped;
    };
    const Case cases[] = {
        {{0, 0, 64, 256}, 1, false},     {{0, 0, 64, 256}, 2, false},
        {{0, 0, 38400, 61440}, 1, true}, {{-10, 5, 100000, 3}, 1, true},
        {{0, 0, 480, 768}, 10.67, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.w << "x" << c.area.h << " at " << c.density);
        PictureCache cache(runtime.renderer(), c.density);
        const Picture made = cache.picture(
            "drawing", c.area, [&](Shape& s) { s.fillRect(c.area, Color::hex(0xFFFFFF)); });
        ASSERT_TRUE(made.texture);
        const std::int64_t pixels =
            std::int64_t{made.texture->pixelWidth()} * made.texture->pixelHeight();
        EXPECT_LE(pixels, most);
        EXPECT_LE(made.texture->pixelWidth(), 16384);
        if (!c.capped) {
            EXPECT_EQ(made.texture->pixelWidth(), std::ceil(c.area.w * c.density));
            EXPECT_EQ(made.texture->pixelHeight(), std::ceil(c.area.h * c.density));
        }
        EXPECT_DOUBLE_EQ(made.area.x, c.area.x);
        EXPECT_DOUBLE_EQ(made.area.y, c.area.y);
        // Grown to whole pixels: by less than one pixel of the density the picture has.
        const double k = made.texture->pixelWidth() / made.area.w;
        EXPECT_DOUBLE_EQ(made.texture->pixelHeight() / made.area.h, k);
        EXPECT_GE(made.area.w, c.area.w * (1 - 1e-9));
        EXPECT_GE(made.area.h, c.area.h * (1 - 1e-9));
        EXPECT_LT(made.area.w, c.area.w + 1 / k);
        EXPECT_LT(made.area.h, c.area.h + 1 / k);
    }
}

}  // namespace
}  // namespace px
