#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/PictureCache.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "tests/engine/SmallStage.h"

namespace px {
namespace {

using test::SmallStage;

constexpr int kW = 200, kH = 160;

// A list of level cells over a still backdrop larger than the screen, under a bar, clipped by a
// mask (one cell by a second one within it), as the level list shows them: cells with soft rims
// about an opaque face, labels stretched onto them, a faded cell and an opaque tile among them.
struct GlideScene {
    GlideScene() {
        Runtime& runtime = small.runtime;
        runtime.stage().addChild(root);
        PictureOptions opaque;
        opaque.opaque = true;
        cache.add(
            root, "backdrop", {-10, -10, kW + 20, kH + 20},
            [](Shape& s) {
                s.fillRect({-12, -12, kW + 24, kH + 24}, Color::hex(0x4A7BD0),
                           Color::hex(0x102040));
                for (int i = 0; i < 7; ++i)
                    s.fillPolygon(Shape::hexagonPoints({13.7 + 31.3 * i, 40.2 + 23 * (i % 3)}, 27),
                                  Color::hex(0xFFFFFF, static_cast<std::uint8_t>(20 + 25 * i)));
            },
            opaque);
        root.addChild(list);
        mask.fillRect({0, 0, kW, 110.5}, Color::hex(0xFFFFFF));
        mask.y = 24.5;
        root.addChild(mask);
        list.setMask(&mask);
        for (int i = 0; i < 12; ++i) {
            auto& item = list.make<DisplayObject>();
            item.x = 32.25 + 45.5 * (i % 4);
            item.y = 20.3 + 38.5 * (i / 4) + (i % 2) * 17.75;
            cache.add(item, "cell", {-30, -27, 60, 54}, [](Shape& s) {
                s.fillPolygon(Shape::hexagonPoints({0, 0}, 28.3), Color::hex(0x7A3E00));
                s.fillPolygon(Shape::hexagonPoints({0, 0}, 25.1), Color::hex(0xFFD54A),
                              Color::hex(0xF08A20));
            });
            DisplayObject holder;
            auto& text = holder.make<TextField>(runtime.fonts());
            text.format.size = 24;
            text.format.color = Color::hex(0x5C3000);
            text.setText(std::to_string(i + 1));
            auto& label = item.make<Bitmap>(runtime.renderer().picture(holder, {.density = 2}));
            label.scaleX = label.scaleY = 0.5;
            label.x = -8.5;
            label.y = -9.25;
            items.push_back(&item);
        }
        items[5]->alpha = 0.6;
        // A mask within the masked list: a cell cut through its middle, moving with the list.
        cut.fillRect({items[6]->x - 30, items[6]->y - 6.25, 60, 33}, Color::hex(0xFFFFFF));
        list.addChild(cut);
        items[6]->setMask(&cut);
        auto& tile = cache.add(
            list, "tile", {0, 0, 22, 18},
            [](Shape& s) {
                s.fillRect({-1, -1, 24, 20}, Color::hex(0x33AA55));
            },
            opaque);
        tile.x = 150.5;
        tile.y = 60.25;
        cache.add(
            root, "bar", {0, 0, kW, 24.5},
            [](Shape& s) {
                s.fillRect({-1, -1, kW + 2, 27}, Color::hex(0x203060));
            },
            opaque);
    }
    SmallStage small{kW, kH};
    PictureCache cache{small.runtime.renderer(), 1};
    Shape mask;  // outlives the list it clips
    Shape cut;   // outlives the cell it clips
    DisplayObject root, list;
    std::vector<DisplayObject*> items;
};

// Frame after frame of a glide, drawn redrawing only what changed, the list shows what the
// whole stage drawn afresh by SDL's own copies shows: steps of whole and fractional pixels,
// either way, standing still, leaping further than a cell, past the mask's edges, and cells that
// fade, vanish or come back in between.
TEST(RetainedGlide, EveryFrameMatchesAWholeRedrawBySdl) {
    struct Step {
        double dy;
        std::function<void(GlideScene&)> change;
    };
    const std::vector<Step> steps = {
        {0, nullptr},
        {3.3, nullptr},
        {7.25, nullptr},
        {0.5, nullptr},
        {0, nullptr},
        {12.75, nullptr},
        {-4.4, [](GlideScene& s) { s.items[2]->alpha = 0.5; }},
        {-9.1, nullptr},
        {0.01, [](GlideScene& s) { s.items[2]->alpha = 1; }},
        {25, [](GlideScene& s) { s.items[7]->visible = false; }},
        {-30.5, nullptr},
        {1, [](GlideScene& s) { s.items[7]->visible = true; }},
        {-1, nullptr},
        {60.75, nullptr},
        {-66.2, [](GlideScene& s) { s.items[0]->x += 3.5; }},
        {2.5, nullptr},
    };
    GlideScene retained, whole;
    whole.small.runtime.renderer().setCheapDraws(false);
    int frame = 0;
    for (const Step& step : steps) {
        for (GlideScene* scene : {&retained, &whole}) {
            scene->list.y += step.dy;
            if (step.change) step.change(*scene);
        }
        retained.small.runtime.draw();
        whole.small.runtime.draw(true);
        const std::vector<std::uint32_t> seen =
            retained.small.runtime.renderer().readPixels(0, 0, kW, kH);
        const std::vector<std::uint32_t> expected =
            whole.small.runtime.renderer().readPixels(0, 0, kW, kH);
        ASSERT_EQ(seen.size(), expected.size());
        std::size_t differ = 0, first = 0;
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i] != expected[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "frame " << frame << ", first at " << first % kW << ","
                              << first / kW;
        ++frame;
    }
}

}  // namespace
}  // namespace px
