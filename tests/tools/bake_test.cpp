/*
 * Bakes small sprites from art text held in the tests and compares many of them with short
 * strings, one letter to a pixel. The baked texts follow a fixed legend and a two by two drawing
 * named hook, which the expressions turn, colour and join. Other tests check origins, masks,
 * lettering and the wording of mistakes, and that a packed atlas with its index leads back to the
 * same pixels.
 */
#include <gmock/gmock.h>

#include "bake/art_file.h"
#include "bake/atlas.h"

namespace tolvane::bake {
namespace {

class Bake : public testing::Test {
 protected:
  Bake() {
    studio.palette = *Palette::parse({"palette", "ink 000001\nred 400000 800000 c00000\nblue 000040 000080 0000c0"});
    studio.cache_folder = Path(testing::TempDir()) / "tolvane-bake-test";
    EXPECT_TRUE(parse_texts({"texts", "[go]\nde \"Weiter\"\nrest \"Go\""}, studio.texts));
  }

  Result<std::vector<BakedSprite>> try_bake(const std::string& text) {
    return bake_files({{"a.art", "legend abc=red0 xyz=blue0 k=ink0\ngrid hook\nab\nc.\n\n" + text}}, studio);
  }

  std::vector<BakedSprite> bake(const std::string& text) {
    auto sprites = try_bake(text);
    if (!sprites) throw Mistake(sprites.failure().reason);
    return *sprites;
  }

  // In the legend's letters, with '/' after a row and a blank between frames.
  std::string letters_of(const Frames& frames) {
    std::string text;
    for (const Picture& frame : frames) {
      if (!text.empty()) text += ' ';
      frame.area().each([&](int x, int y) {
        if (x == 0 && y > 0) text += '/';
        const Ramp all = studio.palette.all_colours();
        // A colour's place in the palette picks its letter: ink is 0 and gives k, the reds are 1
        // to 3 and give abc, the blues are 4 to 6 and give xyz. A colour that is not found gives
        // 7, the dot.
        text += "kabcxyz."[std::ranges::find(all, frame.at(x, y)) - all.begin()];
      });
    }
    return text;
  }

  Studio studio;
};

TEST_F(Bake, ExpressionsMakeTheirFrames) {
  // Steps after a drawing apply from left to right. In the lighter case a and b become b and c,
  // while c, the last red, stays as it is, and then each pixel is doubled in width. In the tile
  // case the top row aba rolls one to the right into aab, and the crop keeps that row alone.
  const std::pair<std::string, std::string> cases[] = {
      {"hook mirror ; hook flip ; hook rotate 90", "ba/.c c./ab b./ac"},
      {"hook symmetric rotate -90", "ca/.b/.b/ca"},
      {"hook + rect 1 1 blue0 at 0..2 1", "ab./x.. ab./cx. ab./c.x"},
      {"hook shift 1 0 mirror", "ba./.c."},
      {"hook + hook at 2 0 | recolour red=blue red2=ink0", "xyxy/k.k."},
      {"hook outline", ".kk./kabk/kck./.k.."},
      {"hook lighter 1 scale 2 1", "bbcc/cc.."},
      {"rect 3 3 red1 bevel 1 nine 1 4 3", "cccb/cbba/baaa"},
      {"hook tile 3 2 roll 1 0 crop 0 0 3 1", "aab"},
      {"rect 2 2 blue1 outside hook", "../.y"},
      {"(hook ; hook flip) hold 2 pick 2,1", "c./ab ab/c."},
  };
  for (const auto& [expression, letters] : cases) {
    EXPECT_EQ(letters_of(bake("sprite s = " + expression)[0].pictures), letters) << expression;
  }
}

TEST_F(Bake, SvgTakesPaletteNamesParametersAndOptionalElements) {
  // The two lists run side by side: the first frame has length 1 and no tip, the second has length
  // 2 and the tip. The tip's fill is not in the palette and comes out as z, which is 0000c0.
  const auto sprites = bake(R"(svg bar 3 1 long=1
    <rect width="$long" height="1" fill="red1"/>
    <rect id="tip" class="optional" x="2" width="1" height="1" fill="#0505b0"/>
    end
    sprite s = bar long=1,2 show=none,tip)");
  EXPECT_EQ(letters_of(sprites[0].pictures), "b.. bbz");
}

TEST_F(Bake, AMirroredTwinTurnsItsOriginAndMasks) {
  const auto sprites = bake(
      "sprite r = hook hold 2 outline\norigin 0 2\nmask 0 -2 2 0\nmask none frames 1\n"
      "sprite l from r mirror");
  // The outline adds a pixel on each side, so origin 0 2 becomes 1 3 in a picture 4 wide, and 2 6
  // at two screen pixels to each drawn one. Mirrored, x is 4 - 1 = 3, which doubles to 6. The
  // mask's x range of 0 to 2 turns into -2 to 0 and doubles to -4 to 0.
  EXPECT_EQ(sprites[0].sprite.origin, (Vec{2, 6}));
  EXPECT_EQ(sprites[1].sprite.origin, (Vec{6, 6}));
  EXPECT_EQ(sprites[1].sprite.frames[0].mask, (Box{-4, -4, 0, 0}));
  EXPECT_TRUE(sprites[1].sprite.frames[1].mask.empty());
}

TEST_F(Bake, LetteringHasAFrameForEachLanguageAtScreenResolution) {
  const BakedSprite button = bake("sprite s = rect 24 8 red0 + text go 24 8 blue2")[0];
  EXPECT_EQ(button.sprite.pixel_size, 1);
  EXPECT_EQ(button.sprite.size, (Vec{48, 16}));
  ASSERT_EQ(button.sprite.frame_count(), language_count);
  // Only de has a line of its own in the texts, so frames 0 and 1 share the word Go and frame 2
  // has Weiter.
  EXPECT_EQ(button.pictures[0].bytes(), button.pictures[1].bytes());
  EXPECT_NE(button.pictures[0].bytes(), button.pictures[2].bytes());
}

TEST_F(Bake, MistakesAreReportedWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"grid g\naa\naq", "a.art:8: the legend has no 'q'"},
      {"grid g\naa\naaa", "a.art:8: the row is 3 wide, the first row 2"},
      {"grid g\naa\na", "a.art:8: the row is 1 wide, the first row 2"},
      {"grid g\na aa\na aaa", "a.art:8: the row is 3 wide, frame 1's first row 2"},
      {"sprite s\nframe hok", "a.art:7: no drawing is called 'hok'"},
      {"sprite s = hook at 1", "a.art:6: 'at' takes 2 number(s)"},
      {"sprite s\nsprite t = hook", "a.art:6: 's' has no frames"},
      {"sprite s = hook\nsprite s = hook", "a.art:7: 's' is already taken at a.art:6"},
      {"sprite s = text go 20 8 red0", "a.art:6: 'Weiter' needs 24 by 8 and overflows its box"},
  };
  for (const auto& [text, reason] : cases) EXPECT_EQ(try_bake(text).failure().reason, reason);
}

TEST_F(Bake, TheIndexLeadsToEveryFramesPixels) {
  auto sprites = bake("sprite small = hook rotate 0,90,0\norigin centre\nsprite big = hook tile 512 288 roll 0..1 0");
  const std::vector<Atlas> atlases = pack(sprites);
  const auto index = parse_sprite_index({"index", index_text(sprites, atlases)});
  ASSERT_TRUE(index) << index.failure().reason;
  EXPECT_EQ(index->atlases.size(), 2u);
  // No mask was given, so it covers the whole drawing: 2 by 2 doubles to 4 by 4, from -2 to 2
  // about the centre.
  EXPECT_EQ(index->sprites[0].frames[0].mask, (Box{-2, -2, 2, 2}));
  for (const BakedSprite& baked : sprites) {
    for (int number = 0; const Picture& picture : baked.pictures) {
      // Pictures and index frames go in the same order. Pixels are compared and not places, so
      // frames that look alike may share a place in an atlas.
      const SpriteFrame& frame = index->sprites.find(SpriteId(baked.sprite.name))->frames.at(number++);
      const Rect place = picture.area().moved(frame.atlas_x, frame.atlas_y);
      EXPECT_TRUE(atlases[frame.atlas].picture.cut(place).bytes() == picture.bytes()) << baked.sprite.name;
    }
  }
}

TEST(SpriteIndex, DamageIsRejected) {
  for (const std::string text : {"sprite s 2 2 4 4 0 0\nframe 0 0 0 0 0 0 4 4", "sprite s 0 2 4 4 0 0",
                                 "sprite s 1 2 4 4 0 0\nframe 1 0 0 0 0 0 4 4", "sprite s 1 2 4 4 0 0\nframe 0 0 0",
                                 "sprite s 1 0 4 4 0 0\nframe 0 0 0 0 0 0 4 4", "frame 0 0 0 0 0 0 4 4"}) {
    // The same atlas line goes before each text, so the refusal comes from what follows it, such
    // as a frame line cut short or one with no sprite before it.
    EXPECT_FALSE(parse_sprite_index({"index", "atlas a.png\n" + text})) << text;
  }
}

}  // namespace
}  // namespace tolvane::bake
