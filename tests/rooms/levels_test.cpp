// What every level and bonus room must be, besides winnable, which tolvane-autoplay proves.

#include "autoplay/navigator.h"
#include "frame/hud/touch_hud.h"
#include "frame/solid.h"
#include "frame/startup/startup.h"
#include "hero/doors/doors.h"
#include "hero/traps/arrows.h"
#include "monsters/ground_monster.h"
#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Boss rooms are left out here, as they have a smaller suite of their own at the end.
std::vector<RoomId> playable_rooms() {
  std::vector<RoomId> rooms;
  for (int row = 0; row < level_count; ++row) rooms.push_back(level_room(row));
  for (int world = 1; world <= world_count; ++world) rooms.push_back(bonus_room(world));
  std::erase_if(rooms, [](RoomId room) { return !game_content().find_room(room_name(room)); });
  return rooms;
}

std::string place_of(Vec at) {
  return " at column " + std::to_string(static_cast<int>(at.x) / cell_size) + " row " +
         std::to_string(static_cast<int>(at.y) / cell_size);
}
std::string describe(const Instance& instance) {
  return std::string(instance.kind().name) + place_of(instance.box().centre());
}

void expect_its_pieces(Scene& scene) {
  EXPECT_EQ(scene.count<Player>(), 1);
  // A chest can be opened by a key lying in the room or by a marker that becomes one, so the
  // chests may not outnumber the two together.
  EXPECT_LE(scene.count("LockedChest"_kind), scene.count("ChestKey"_kind) + scene.count("KeySpawn"_kind));
  if (!is_level_room(scene.room())) {
    EXPECT_EQ(scene.count("DoorLast"_kind), 1);
    return;
  }
  EXPECT_EQ(scene.count("Key"_kind), 1);
  EXPECT_EQ(scene.count("Door"_kind), 1);
  EXPECT_GE(scene.count("Secretgem"_kind), 2);
  EXPECT_EQ(scene.count("MobSlime"_kind), 0) << "it would be counted, but its death would not";
  // The count is compared with a bool: exactly one in the first row of each world, such as row 0
  // or row levels_per_world, and none in the others.
  EXPECT_EQ(scene.count("RoomText2"_kind), *level_row_of(scene.room()) % levels_per_world == 0);
}

void expect_nothing_in_a_wall_or_afloat(const Game& game) {
  for (ObjectKind kind : {"Player"_kind, "Enemy"_kind, "Key"_kind, "Door"_kind, "Secretgem"_kind, "Vase"_kind,
                          "Chest"_kind, "ItemEquip"_kind, "ArrowTrigger"_kind}) {
    for (const Instance& thing : game.every(kind)) {
      // The box is drawn in by 2 on each side, so that resting on a floor or touching a wall does
      // not count as being inside it.
      EXPECT_FALSE(game.first_in(kind_of<Solid>, thing.box().grown(-2))) << describe(thing) << " is in a wall";
    }
  }
  // Lists only what has to stand on something. Keys and gems may hang in the air, and an enemy
  // needs a floor only if it is a GroundMonster.
  for (ObjectKind kind :
       {"Player"_kind, "Door"_kind, "StartDoor"_kind, "Vase"_kind, "ArrowTrigger"_kind, kind_of<GroundMonster>}) {
    for (const Instance& thing : game.every(kind)) {
      // Tests the box moved 4 down, which allows for a small gap above the floor.
      EXPECT_TRUE(thing.meets<Solid>({0, 4})) << describe(thing) << " has no floor";
    }
  }
}

void expect_no_place_without_a_way_back(Scene& scene) {
  Navigator navigator(scene.game(), {.at = scene.hero().position()});
  // Asks for the places Kelm can get to but from which he could not return to touch the box he
  // started in.
  const std::vector<Vec> dead_ends = navigator.dead_ends({Goal::Deed::touch, scene.hero().box()});
  // The message is put together only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(dead_ends.empty()) << "there is no way back to the start from the floor" << place_of(dead_ends.front());
}

void expect_each_plate_to_threaten_whoever_steps_on_it(const Game& room) {
  for (const ArrowTrigger& plate : room.every<ArrowTrigger>()) {
    // Each plate is tried in its own copy of the room, so that what one launches is not credited
    // to another.
    Game game = room;
    game.remove_every("Enemy"_kind);
    Player& hero = *game.first<Player>();
    hero.move_to({plate.box().centre().x, plate.box().bottom - 32});
    bool threatened = false;
    for (int frame = 0; frame < 5 * frames_per_second && !threatened; ++frame) {
      // Renewed in each frame so that Kelm lives through any hit; what counts is whether the trap
      // meets him, not whether it hurts him.
      hero.grant_invulnerability();
      game.advance({});
      threatened = hero.meets("LaunchedTrap"_kind);
    }
    EXPECT_TRUE(threatened) << "what the " << describe(plate) << " launches misses it";
  }
}

// On a phone of the usual shape and on a long one, as the room starts, Kelm and every door in view (in a boss room,
// whose doors have their places, the door he comes in by) stand clear of the buttons that the thumbs rest on.
void expect_the_start_clear_of_the_thumbs(RoomId room) {
  const std::vector<ObjectKind> kinds = is_level_room(room) || is_bonus_room(room)
                                            ? std::vector{kind_of<Player>, kind_of<Doorway>}
                                            : std::vector{kind_of<Player>, kind_of<StartDoor>};
  for (Vec display : {Vec{1920, 1080}, Vec{2340, 1080}}) {
    Scene scene;
    // The display size has to be in place before mobile_resolution is called and the room is
    // entered, so that the view takes its shape from it.
    scene.system.machine.display_size = display;
    mobile_resolution(scene.game());
    scene.enter(room);
    scene.run();
    const Box view = scene.game().view();
    // Thumb areas are given in GUI units and the things in room units. If the view were 1024 wide
    // and the GUI 512, the factor would be 2, and an edge at 100 would lie 200 to the right of the
    // view's left side.
    const double across = view.width() / gui_size.x;
    const double down = view.height() / gui_size.y;
    for (const Box& area : resting_thumb_areas()) {
      const Box under_thumb{view.left + area.left * across, view.top + area.top * down, view.left + area.right * across,
                            view.top + area.bottom * down};
      for (ObjectKind kind : kinds) {
        for (const Instance& thing : scene.game().every(kind)) {
          EXPECT_FALSE(thing.box().overlaps(under_thumb))
              << describe(thing) << " lies under a touch button on a display of " << display.x << " x " << display.y;
        }
      }
    }
  }
}

struct Level : testing::TestWithParam<RoomId> {};

TEST_P(Level, IsWholeAndFair) {
  // This scene is never advanced: the checks that need frames to pass use copies or scenes of
  // their own, so each one sees the room as it starts.
  Scene scene(GetParam());
  expect_its_pieces(scene);
  expect_nothing_in_a_wall_or_afloat(scene.game());
  expect_no_place_without_a_way_back(scene);
  expect_each_plate_to_threaten_whoever_steps_on_it(scene.game());
  expect_the_start_clear_of_the_thumbs(GetParam());

  // What happens at the start can vary with the seed, so Kelm stands idle for five seconds under
  // eight of them. The first seed that kills him ends the test and is named.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Scene waiting(GetParam(), phone_edition, seed);
    waiting.run(5 * frames_per_second);
    ASSERT_TRUE(waiting.state().didnt_die) << "the start is not safe with seed " << seed;
  }
}

// The room's name becomes part of the test's name, so it must be unique and made up of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, Level, testing::ValuesIn(playable_rooms()),
                         [](const auto& room) { return room_name(room.param); });

// A boss room's view is fixed, so only where Kelm starts is free.
struct BossRoom : testing::TestWithParam<int> {};

TEST_P(BossRoom, StartsClearOfTheThumbs) { expect_the_start_clear_of_the_thumbs(boss_room(GetParam())); }

// Range leaves out its end, so the added 1 brings in the last world.
INSTANTIATE_TEST_SUITE_P(Rooms, BossRoom, testing::Range(1, world_count + 1),
                         [](const auto& world) { return room_name(boss_room(world.param)); });

}  // namespace
}  // namespace tolvane
