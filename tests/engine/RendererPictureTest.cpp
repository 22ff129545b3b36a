#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/FontLibrary.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Shape.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "tests/engine/StagePixels.h"
#include "tests/engine/TempFolder.h"

namespace px {
namespace {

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
    test::TempFolder folder;
    RuntimeOptions o;
    o.dataDir = folder.path();
    o.width = 140;
    o.height = 90;
    Runtime runtime(o);
    ASSERT_TRUE(runtime.ok());
    runtime.background = Color::hex(0x204080);
    const SDL_Rect all{0, 0, o.width, o.height};
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayObject holder;
        holder.x = 9;
        holder.y = 7;
        c.draw(holder, runtime.fonts());
        runtime.stage().addChild(holder);
        const std::vector<Uint32> direct = test::stagePixels(runtime, all);

        // The drawings keep clear of the picture's own edges, where their soft rims would be
        // cut off.
        const Rect b = holder.localBounds();
        const int w = static_cast<int>(std::ceil(b.right())) + 2,
                  h = static_cast<int>(std::ceil(b.bottom())) + 2;
        TexturePtr texture = runtime.renderer().renderToTexture(holder, w, h, 1);
        ASSERT_TRUE(texture);
        holder.removeFromParent();
        Bitmap picture(texture, w, h);
        picture.x = holder.x;
        picture.y = holder.y;
        runtime.stage().addChild(picture);
        const std::vector<Uint32> shown = test::stagePixels(runtime, all);
        picture.removeFromParent();

        int worst = 0, drawn = 0, at = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            if (test::colourGap(direct[i], 0xFF204080) > 0) ++drawn;
            const int gap = test::colourGap(direct[i], shown[i]);
            if (gap > worst) worst = gap, at = static_cast<int>(i);
        }
        ASSERT_GT(drawn, 0) << "the drawing showed nothing";
        EXPECT_LE(worst, 3) << "worst at " << at % o.width << "," << at / o.width;
    }
}

}  // namespace
}  // namespace px
