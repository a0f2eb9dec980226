/*
 * Parses small rooms and themes from text and checks what comes out: the placements in their
 * order, the scenery as drawn, and the reasons given for mistakes. The fixture joins a fixed
 * legend, one theme and a handful of made-up sprites into a kit, and each test feeds its own room
 * text through it. Placements are compared as short descriptions, scenery as the screen corners of
 * one sprite's copies, gathered from the recorded draw commands.
 */
#include <gmock/gmock.h>

#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/room/room_file.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The nine "rock_" pieces make up the complete set that "tiles rock" asks for; with no "ice_"
// pieces here, "tiles ice" fails. The sizes of urn and hills enter into the positions expected
// below.
SpriteIndex some_sprites() {
  SpriteIndex index;
  const auto add = [&](const std::string& name, Vec size) {
    index.sprites.add(SpriteId(name), {.name = name, .size = size, .frames = std::vector<SpriteFrame>(32)});
  };
  for (const char* piece : {"fill", "deep", "ledge", "shade", "top", "bottom", "left", "right", "corners"}) {
    add(std::string("rock_") + piece, {32, 32});
  }
  add("urn", {16, 48});
  add("hills", {600, 200});
  return index;
}

class RoomFile : public testing::Test {
 protected:
  // The theme is added even when its text is empty, so "theme cave" is known to each room. A theme
  // that fails to parse is returned through the same result as a failing room, which lets a test
  // read either reason in one way.
  Result<Room> parse(const std::string& text, const std::string& theme = "") {
    RoomKit kit{sprites, *parse_legend({"legend", "# ground Wall\n@ Hero\n^ Spike\n"}, sprites)};
    if (Result<> added = kit.add_theme({"themes/cave.theme", theme}); !added) return added.failure();
    return parse_room({"rooms/a.room", text}, kit);
  }

  // Writes "in" for a placement given by cell and "at" for one given by point, and adds the size
  // only when it is more than one cell: "Wall at 0,0 1x4" is one cell wide and four high.
  static std::vector<std::string> placements_of(const Room& room) {
    std::vector<std::string> described;
    for (const Placement& each : room.placements) {
      std::string text = each.kind + (each.in_cell ? " in " : " at ") + to_text(each.at.x) + "," + to_text(each.at.y);
      if (each.cells != Vec{1, 1}) text += " " + to_text(each.cells.x) + "x" + to_text(each.cells.y);
      for (const auto& [field, value] : each.setup) text += " " + field + ":" + value;
      described.push_back(text);
    }
    return described;
  }

  // The top-left corners, on the screen, of every copy of the sprite.
  std::vector<Vec> drawn(const Room& room, const std::string& sprite, Box view, const LayerPositions& layers = {}) {
    DrawList list;
    Canvas canvas(list, sprites, view, 0);
    room.scenery.draw_sky(canvas, layers);
    room.scenery.draw_backdrop(canvas, layers, 0);
    room.scenery.draw_ground(canvas, room.scenery.picture_ground(sprites), 0);
    std::vector<Vec> corners;
    // Sky and backdrop stand in the list directly, while the ground's commands sit in a picture
    // with a list of its own. The offset carries positions from that picture back to the screen.
    const auto note = [&](const DrawList& drawn, Vec offset) {
      for (const DrawCommand& command : drawn.commands) {
        const auto* each = std::get_if<SpriteCommand>(&command);
        if (each && each->sprite->name == sprite) corners.push_back(each->at + offset);
      }
    };
    note(list, {});
    // The ground comes as one picture of the whole room.
    for (const DrawCommand& command : list.commands) {
      const auto* picture = std::get_if<SnapshotCommand>(&command);
      // A picture without a position is passed over, as there would be nothing to offset its
      // contents by.
      if (picture && picture->at) note(*picture->picture, *picture->at);
    }
    return corners;
  }

  const SpriteIndex sprites = some_sprites();
};

TEST_F(RoomFile, GroundMergesAndIsCreatedFirst) {
  // At six cells a row, "#.*#" means "#....#", because the star repeats the character before it
  // until the row is full; "0-1|" gives rows 0 and 1 the same content, and a short row such as
  // "#@b" is filled up with air. The room's meaning of 'b' wins over the theme's, and the theme's
  // '^' over the shared legend's.
  const Result<Room> room = parse(
      "idea It's a test\ntheme cave\nsize 6 5\nat 1.5 -2 Moon\n"
      "grid\n0-1|#.*#\n2|#@b\n#..^\n#*\n\n"
      "b Bat facing=-1 nest=Cave # a comment\ncell 1 2 Door\n",
      "^ Thorn\nb Bird\nalways Fog");
  ASSERT_TRUE(room) << room.failure().reason;
  EXPECT_EQ(room->name, "a");
  EXPECT_EQ(room->size, (Vec{192, 160}));
  // Ground comes first, then the characters of the grid row by row, then the single lines of the
  // room, then what the theme places always. Column 0 merges over rows 0 to 3 into 1x4, and the
  // full bottom row stays one piece of 6x1. "cell 1 2" becomes 32,64 at 32 to a cell.
  EXPECT_THAT(placements_of(*room), ElementsAre("Wall at 0,0 1x4", "Wall at 160,0 1x2", "Wall at 0,128 6x1",
                                                "Hero in 32,64", "Bat in 64,64 facing:-1 nest:Cave", "Thorn in 96,96",
                                                "Moon at 1.5,-2", "Door in 32,64", "Fog at 0,0"));
}

TEST_F(RoomFile, ARoomMayLeaveOutPartsOfItsTheme) {
  // "without" takes both the names of scenery layers and those of kinds the theme places; Drip,
  // which it does not name, stays.
  const Result<Room> room = parse("theme cave without hills Fog", "layer 0 hills tiled\nalways Fog\nalways Drip");
  EXPECT_THAT(placements_of(*room), ElementsAre("Drip at 0,0"));
  EXPECT_THAT(drawn(*room, "hills", {0, 0, 1024, 576}), IsEmpty());
}

TEST_F(RoomFile, OnlyRoomsWithAGridScrollUnlessTheySayOtherwise) {
  EXPECT_FALSE(parse("")->scrolls);
  EXPECT_EQ(parse("")->size, (Vec{1024, 576}));
  EXPECT_TRUE(parse("view scrolls")->scrolls);
  // Rows 0 to 17 are 18 rows of 32, or 576, so the room is no higher than the default one: the
  // grid alone makes it scroll.
  EXPECT_TRUE(parse("grid\n0-17|.")->scrolls);
  const Result<Room> arena = parse("view fixed 0 196\ngrid\n0-17|.");
  EXPECT_FALSE(arena->scrolls);
  EXPECT_EQ(arena->view_corner, (Vec{0, 196}));
}

TEST_F(RoomFile, MistakesAreReportedWithFileAndLine) {
  // Lines count from 1, blank ones included. A star cannot shorten a row, so "#.*." still needs
  // three cells. When rows are missing, the last line of the grid is blamed, and sizes are given
  // in cells, which is why 1024 by 576 is refused.
  const std::pair<std::string, std::string> cases[] = {
      {"size 2 2\ngrid\n..\n...", "4: the row is 3 cells long, the room 2"},
      {"size 2 1\ngrid\n#.*.", "3: the row is 3 cells long, the room 2"},
      {"size 2 2\ngrid\n..", "3: the room has 2 rows, the grid 1"},
      {"size 2 2\ngrid\n0-2|..", "3: the room has 2 rows"},
      {"grid\n0|.\n2|.", "3: expected row 1"},
      {"grid\n.z", "2: 'z' is not in the legend"},
      {"grid\n*#", "2: a row may have one '*', after a character"},
      {"b Bat\nb Bug", "2: 'b' already has a meaning in this room"},
      {"b Bat facing", "1: expected FIELD=VALUE, not 'facing'"},
      {"b standing nothing", "1: no sprite is called 'nothing'"},
      {"theme moon", "1: no theme is called 'moon'"},
      {"theme cave without Fog", "1: the theme has no 'Fog'"},
      {"size 1024 576", "1: expected: size COLUMNS ROWS, each from 1 to 256"},
      {"\nsise 3 3", "2: no line begins with 'sise'"},
  };
  for (const auto& [text, reason] : cases) EXPECT_EQ(parse(text).failure().reason, "rooms/a.room:" + reason);
  // A mistake in the theme names the theme's file, not that of the room using it.
  EXPECT_EQ(parse("", "tiles ice").failure().reason, "themes/cave.theme:1: no sprite is called 'ice_fill'");
}

// A misspelt kind is found when the room is entered, and blamed on the line that holds it: for a character of the
// room's own legend that is the legend line, not each row it stands in.
TEST_F(RoomFile, WhatIsPlacedBlamesTheLineThatNamedIt) {
  const Result<Room> room = parse("size 3 2\np Pilbug\ngrid\np.p\n@^.\n\ncell 1 0 Bat");
  ASSERT_TRUE(room) << room.failure().reason;
  std::vector<std::string> lines;
  for (const Placement& each : room->placements) lines.push_back(each.kind + " " + to_text(each.line));
  EXPECT_THAT(lines, ElementsAre("Pilbug 2", "Pilbug 2", "Hero 5", "Spike 5", "Bat 7"));
}

TEST_F(RoomFile, TilesHaveEdgesTowardTheAirButNotAtTheRoomsEdge) {
  // One block hangs alone at cell (1, 1), and three full rows of ground begin at y 96. The lone
  // block has air on each side; the slab has it only above, since its sides and underside lie on
  // the room's edge.
  const Result<Room> room = parse("theme cave\nsize 4 6\ngrid\n.\n.#\n.\n#*\n#*\n#*", "tiles rock");
  const Box view{0, 0, 128, 192};
  EXPECT_THAT(drawn(*room, "rock_ledge", view), ElementsAre(Vec{32, 32}));
  EXPECT_THAT(drawn(*room, "rock_left", view), ElementsAre(Vec{32, 32}));
  EXPECT_THAT(drawn(*room, "rock_bottom", view), ElementsAre(Vec{32, 32}));
  // The lone block gives one top edge and the slab's upper row four.
  EXPECT_EQ(drawn(*room, "rock_top", view).size(), 5);
  EXPECT_THAT(drawn(*room, "rock_deep", view), ElementsAre(Vec{0, 160}, Vec{32, 160}, Vec{64, 160}, Vec{96, 160}));
}

TEST_F(RoomFile, DressingKeepsClearOfWhatIsPlaced) {
  const Result<Room> room =
      parse("theme cave\nsize 3 3\nu Lamp + hanging urn\ngrid\n..u\n@.^\n###", "dress 100 standing urn");
  // The hanging urn belongs to the Lamp's cell: 64 + (32 - 16) / 2 = 72, at the cell's top. The
  // standing one is dressing and rests on the floor at y 64, so its top is 64 - 48 = 16. It
  // appears in the middle column only, because Hero and Spike hold the other two.
  EXPECT_THAT(drawn(*room, "urn", {0, 0, 96, 96}), UnorderedElementsAre(Vec{72, 0}, Vec{40, 16}));
  EXPECT_THAT(placements_of(*room), testing::Contains("Lamp in 64,0"));
}

TEST_F(RoomFile, ASkylineCoversTheViewsWidthAndSinksAsItClimbs) {
  const Result<Room> room = parse("theme cave\nsize 64 64", "layer 1 hills skyline 0.25");
  const auto hills_from = [&](Vec corner) {
    return drawn(*room, "hills", Box::at(corner, {1024, 576}), {Vec{}, Vec{corner.x / 2, corner.y}});
  };
  // The room is 2048 high, so a view of 576 is lowest at y 1472, where the hills rest on its
  // bottom: 576 - 200 = 376. With the view at x 1000 and the layer at 500 the first copy lands at
  // -500, and more follow 600 apart until 1024 is covered.
  EXPECT_THAT(hills_from({1000, 1472}), ElementsAre(Vec{-500, 376}, Vec{100, 376}, Vec{700, 376}));
  // 400 above the lowest view, the hills sink by 0.25 * 400 = 100, to 476.
  EXPECT_THAT(hills_from({0, 1072}), ElementsAre(Vec{0, 476}, Vec{600, 476}));
  // At the top they have sunk by 368, to 744, which is below the picture.
  EXPECT_THAT(hills_from({0, 0}), IsEmpty());
}

}  // namespace
}  // namespace tolvane
