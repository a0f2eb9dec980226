/*
 * Draws into a recorded command list and compares positions in it, and checks where text wraps.
 */
#include <gtest/gtest.h>

#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"

namespace tolvane {
namespace {

struct CanvasTest : testing::Test {
  SpriteIndex index;
  DrawList list;
  // The view starts at x 100, so a point at x 300 in the room is recorded at x 200.
  Canvas canvas{list, index, Box::at({100, 0}, {1024, 576}), 1};

  template <class Command>
  const Command& command(int number) {
    return std::get<Command>(list.commands.at(number));
  }
};

TEST_F(CanvasTest, OutlinedTextIsFourCopiesUnderTheFillAlignedLineByLine) {
  canvas.draw_text_outlined({300, 50}, "World#世界", {.colour = colours::yellow, .align = Align::centre});

  ASSERT_EQ(list.commands.size(), 10u);
  // Widths are 8 for a narrow character and 16 for a wide one: "World" starts at 200 - 40/2 = 180,
  // "世界" at 200 - 32/2 = 184, one line of 16 lower. The fill has no offset and comes last, so it
  // covers the copies.
  const Vec offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
  for (int copy = 0; copy < 5; ++copy) {
    EXPECT_EQ(command<TextCommand>(2 * copy).at, (Vec{180, 50} + offsets[copy]));
    EXPECT_EQ(command<TextCommand>(2 * copy + 1).at, (Vec{184, 66} + offsets[copy]));
    EXPECT_EQ(command<TextCommand>(2 * copy).colours, copy < 4 ? colours::black : colours::yellow);
  }
}

TEST_F(CanvasTest, AChosenOriginLandsOnItsPointHoweverTheSpriteIsTurned) {
  index.sprites.add("card"_sprite, {.size = {40, 20}, .origin = {4, 2}, .frames = {{}}});
  // The chosen origin lies (16, 8) from the sprite's own. Unturned, that gives 200 - 16 = 184;
  // scaled by -2 it gives 200 + 32 = 232; turned by 90 the offset becomes (8, -16), hence (192,
  // 216).
  const std::pair<SpriteStyle, Vec> cases[] = {
      {{}, {184, 192}}, {{.scale = {-2, 1}}, {232, 192}}, {{.angle = 90}, {192, 216}}};
  for (const auto& [style, own_origin_at] : cases) {
    list.commands.clear();
    canvas.draw_sprite_origin_ext("card"_sprite, 0, {20, 10}, {300, 200}, style);
    EXPECT_EQ(command<SpriteCommand>(0).at, own_origin_at);
  }
}

TEST(Wrapping, BreaksAtBlanksOrElseBetweenCharacters) {
  // 64 units hold eight narrow characters or four wide ones, and a '#' already in the text starts
  // the count afresh.
  const std::pair<std::string, std::string> cases[] = {
      {"one two three", "one two#three"},
      {"a#bbbb cccc", "a#bbbb#cccc"},
      {"Zwillingsäxte", "Zwilling#säxte"},
      {"嫌な予感がする", "嫌な予感#がする"},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrap_text(text, {}, 64), wrapped);
}

}  // namespace
}  // namespace tolvane
