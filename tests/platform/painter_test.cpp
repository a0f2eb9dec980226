/*
 * Paints small draw lists with the real painter and compares the pixels. A test records commands
 * through a canvas into the shared `screen`, `paint` turns that screen into an image, and `sketch`
 * writes the image out as letters so that a whole picture can be compared as one string. The atlas
 * is made afresh in a temporary folder, beside a link to the real font.
 */
#include "platform/paint/painter.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/assets.h"
#include "platform/files/temporary_folder.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

using namespace colours;

// An 8 x 8 view, and one sprite of 2 x 2 texels with its origin in the middle: red, lime over blue, white.
class Painting : public testing::Test {
 protected:
  Painting() {
    Image atlas{2, 2, {to_pixel(red), to_pixel(lime), to_pixel(blue), to_pixel(white)}};
    EXPECT_TRUE(save_png(atlas.view(), assets.path() + "/atlas.png"));
    std::filesystem::create_symlink(*find_assets() + "/unifont.otf", assets.path() + "/unifont.otf");
    index.sprites.add(SpriteId("tile"), {.name = "tile", .size = {4, 4}, .origin = {2, 2}, .frames = {{}}});
  }

  const Sprite& tile() const { return index.sprites[0]; }
  // Empties the shared screen first, so whatever was recorded before is lost unless it has been
  // copied out, and a canvas from an earlier call is not to be drawn on again.
  Canvas fresh_canvas(Vec size = {8, 8}) {
    screen = {};
    return Canvas(screen.room, index, Box::at({}, size), 0);
  }
  // Opens a new painter each time, so nothing carries over from one painting to the next and a
  // changed atlas file takes effect.
  Result<Image> paint() { return Painter::open(assets.path(), index)->paint(screen); }

  // A letter to each pixel, and a blank between rows.
  std::string sketch() {
    // Colours must match exactly. A blended pixel becomes '?', which makes a soft edge or a seam
    // fail the comparison.
    const std::pair<Colour, char> letters[] = {{black, '.'}, {red, 'r'}, {lime, 'g'}, {blue, 'b'}, {white, 'w'}};
    const Image image = *paint();
    std::string text;
    for (int y = 0; y < image.height; ++y) {
      if (y > 0) text += ' ';
      for (int x = 0; x < image.width; ++x) {
        const auto match = std::ranges::find(letters, image.at(x, y), &std::pair<Colour, char>::first);
        text += match == std::end(letters) ? '?' : match->second;
      }
    }
    return text;
  }

  TemporaryFolder assets;
  SpriteIndex index{.atlases = {"atlas.png"}};
  Screen screen;
};

TEST_F(Painting, SpritesAreScaledTurnedAndCutAboutTheirOrigin) {
  // Each texel covers two units. At {1, 1} the tile spans -1 to 3, so one column of red and two of
  // lime are left: "rgg..". A part is cut in the sprite's own units and keeps its place about the
  // origin before any turn, so the top half turned by 180 lands in the bottom rows. Angles turn
  // anticlockwise, and a colour multiplies the texels, leaving red and white as red and the others
  // black.
  const struct {
    Vec at;
    SpriteStyle style;
    std::string expected;
  } cases[] = {
      {{2, 2}, {}, "rrgg. rrgg. bbww. bbww."},
      {{1, 1}, {}, "rgg.. bww.. bww.. ....."},
      {{4, 3}, {}, "..... ..rrg ..rrg ..bbw"},
      {{2, 2}, {.scale = {-1, 1}}, "ggrr. ggrr. wwbb. wwbb."},
      {{1, 1}, {.scale = {-1, -1}}, "wbb.. grr.. grr.. ....."},
      {{2, 2}, {.scale = {0.5, 0.5}}, "..... .rg.. .bw.. ....."},
      {{2, 1}, {.scale = {3, 3}}, "rrggg bbwww bbwww bbwww"},
      {{2, 2}, {.scale = {0, 1}}, "..... ..... ..... ....."},
      {{2, 2}, {.angle = 90}, "ggww. ggww. rrbb. rrbb."},
      {{2, 2}, {.scale = {-1, 1}, .angle = 90}, "rrbb. rrbb. ggww. ggww."},
      {{2, 2}, {.part = Box{1, 0, 4, 3}}, ".rgg. .rgg. .bww. ....."},
      {{2, 2}, {.angle = 180, .part = Box{0, 0, 4, 2}}, "..... ..... ggrr. ggrr."},
      {{2, 2}, {.colour = red}, "rr... rr... ..rr. ..rr."},
  };
  for (const auto& [at, style, expected] : cases) {
    fresh_canvas({5, 4}).draw_sprite(tile(), 0, at, style);
    EXPECT_EQ(sketch(), expected);
  }
}

TEST_F(Painting, TilesLeaveNoSeamWhereverTheViewIs) {
  for (double scale : {1.0, 1.3}) {
    for (double scroll = 0; scroll < 4; scroll += 0.1) {
      Canvas canvas = fresh_canvas({20, 1});
      // Neighbours share an edge exactly, 4 * scale apart. Seven tiles reach from -2 * scale -
      // scroll to 26 * scale - scroll, which covers all 20 pixels even at the largest scroll. The
      // centre at y = 1 puts the red and lime texels on the one row.
      for (int i = 0; i < 7; ++i) canvas.draw_sprite(tile(), 0, {i * 4 * scale - scroll, 1}, {.scale = {scale, 1}});
      EXPECT_THAT(sketch(), testing::MatchesRegex("[rg]{20}")) << scroll;
    }
  }
}

TEST_F(Painting, BlendsMixAddAndSubtract) {
  // All are laid over {200, 100, 0}. Add stops at 255. Subtract scales what lies below by one
  // minus the colour: 100 * (1 - 128 / 255) is about 50, where a plain difference would give 0.
  const std::pair<ShapeStyle, Colour> cases[] = {
      {{{0, 200, 100}, 0.5, Blend::normal}, {100, 150, 50}},
      {{{100, 100, 100}, 1, Blend::add}, {255, 200, 100}},
      {{{255, 128, 0}, 1, Blend::subtract}, {0, 50, 0}},
  };
  for (const auto& [style, expected] : cases) {
    Canvas canvas = fresh_canvas({5, 1});
    canvas.draw_veil(1, {200, 100, 0});
    canvas.draw_rectangle(canvas.view(), style);
    const Image image = *paint();
    for (int x : {0, 4}) EXPECT_EQ(image.at(x, 0), expected) << x;
  }
}

TEST_F(Painting, ShadeRunsSmoothlyBetweenTheCentresOfItsCells) {
  Canvas canvas = fresh_canvas({32, 48});
  canvas.draw_veil(1, white);
  // Two columns and three rows of cells, 16 a side, where 0 leaves the picture alone and 255
  // blackens it. The centres lie at x = 8 and 24, y = 8, 24 and 40; beyond the outermost ones the
  // shade stays level.
  canvas.draw_shade({}, 16, 2, {0, 255, 0, 0, 128, 128});
  const Image image = *paint();
  EXPECT_EQ(image.at(0, 0), white);
  EXPECT_EQ(image.at(31, 0), black);
  // The room is lit an art pixel at a time, two pixels a side, as at the middle of each.
  EXPECT_EQ(image.at(16, 6), image.at(17, 7));
  // The art pixel's middle is at x = 17, so the shade is 255 * 9 / 16, about 143, and 112 of the
  // white is left.
  EXPECT_NEAR(image.at(16, 7).red(), 112, 3);
  EXPECT_NEAR(image.at(31, 16).red(), 143, 3);
  EXPECT_NEAR(image.at(0, 47).red(), 127, 1);
}

TEST_F(Painting, LinesSnapshotsAndTheStretchedGuiLayer) {
  Canvas before = fresh_canvas({4, 3});
  before.draw_line({1, 0}, {1, 2}, 2, {red});
  before.draw_shade({}, 4, 1, {0});
  // A copy of the list, taken before the next `fresh_canvas` empties the screen.
  const Snapshot snapshot = std::make_shared<DrawList>(screen.room);

  Canvas after = fresh_canvas({4, 3});
  after.draw_veil(1, white);
  after.draw_snapshot(snapshot);
  Canvas(screen.gui, index, {0, 0, 2, 3}, 0).draw_rectangle({1, 2, 2, 3}, {blue});
  // The snapshot hides the white veil completely, its unpainted pixels coming out black. The gui
  // view is 2 wide on a picture 4 wide, so its rectangle from 1 to 2 fills columns 2 and 3.
  EXPECT_EQ(sketch(), "rr.. rr.. ..bb");
}

TEST_F(Painting, TextSitsOnItsLineAndIsShadedFromCornerToCorner) {
  fresh_canvas({8, 16}).draw_text({}, "L", {});
  EXPECT_EQ(sketch(),
            "........ ........ ........ ........ .w...... .w...... .w...... .w...... "
            ".w...... .w...... .w...... .w...... .w...... .wwwwww. ........ ........");

  // Four full blocks at twice the size fill the 64 x 32 view. The colours go clockwise from the
  // top left, and the limits leave room for a corner pixel being sampled just inside its corner.
  fresh_canvas({64, 32}).draw_text({}, "████", {.font = {2}, .colour = {red, lime, blue, white}});
  const Image image = *paint();
  EXPECT_TRUE(image.at(0, 0).red() > 230 && image.at(0, 0).green() < 25);
  EXPECT_TRUE(image.at(63, 0).green() > 230 && image.at(63, 0).red() < 25);
  EXPECT_TRUE(image.at(63, 31).blue() > 230 && image.at(63, 31).green() < 25);
}

TEST_F(Painting, AHeavyFaceThickensTheWideGlyphsWithinTheirCells) {
  const auto dots_of = [&](Font font) {
    fresh_canvas({16, 16}).draw_text({}, "中", {.font = font});
    const std::string drawn = sketch();
    return std::ranges::count(drawn, 'w');
  };
  const auto bold = dots_of({1, true}), heavy = dots_of({1, true, true});
  EXPECT_EQ(dots_of({1}), bold) << "bold alone leaves them as they are";
  EXPECT_GT(heavy, bold + 16);
  EXPECT_EQ(text_size("中", {1, true, true}), text_size("中", {}));
}

TEST_F(Painting, AnAtlasThatIsDamagedOrTooSmallIsNamed) {
  const std::string atlas = assets.path() + "/atlas.png";
  fresh_canvas().draw_sprite(tile(), 0, {});
  ASSERT_TRUE(save_png(Image{1, 1}.view(), atlas));
  EXPECT_EQ(paint().failure().reason, atlas + ": does not hold 'tile'");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // painter reads it.
  std::ofstream(atlas) << "not a picture";
  EXPECT_THAT(paint().failure().reason, testing::StartsWith(atlas + ": "));
}

}  // namespace
}  // namespace tolvane
