// The road through the desktop, classic and console editions, played with the keyboard alone and then with the pad
// alone: the title, a level with a pause in it, a purchase in a shop, a row of the upgrade board, and a restart that
// still has the row.

#include <cmath>

#include "autoplay/search.h"
#include "frame/fades/fades.h"
#include "frontend/pause/keyboard_pause_menus.h"
#include "hero/doors/doors.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/hub_pointer.h"
#include "progression/shop/keyboard_counter.h"
#include "progression/shop/wares.h"
#include "progression/upgrades/keyboard_upgrade_screen.h"
#include "support/menu_presses.h"

namespace tolvane {
namespace {

constexpr Press pause_key{KeyCode::escape, PadButton::start};
constexpr Press hub_confirm{KeyCode::enter, PadButton::face1};
constexpr Press door_key{KeyCode::up, PadButton::up};
// In the shop, Up asks for a ware, Left lights Yes and the attack or cancel button answers.
constexpr Press shop_answer{KeyCode::a, PadButton::face2};
constexpr int settle_frames = 20;  // for the hub's pointer to glide onto its button, or the board's block to pass
constexpr int patience = 60 * frames_per_second;

// How each edition lays out its keys and buttons where they differ.
struct Road {
  const Edition* edition;
  Press title_confirm;
  int title_hold;  // frames before the title menu takes input
  Press spend, board_confirm, board_cancel;
  bool board_opens_on_grid;
};
const Road roads[] = {
    {&desktop_edition,
     {KeyCode::enter, PadButton::face1},
     0,
     {KeyCode::a, PadButton::face1},
     {KeyCode::enter, PadButton::face1},
     {KeyCode::escape, PadButton::face2},
     false},
    {&classic_edition,
     {KeyCode::s, PadButton::face1},
     0,
     {KeyCode::a, PadButton::face1},
     {KeyCode::enter, PadButton::face1},
     {KeyCode::escape, PadButton::face2},
     false},
    {&console_edition,
     {KeyCode::enter, PadButton::face2},
     120,
     {KeyCode::a, PadButton::face2},
     {KeyCode::enter, PadButton::face2},
     {KeyCode::escape, PadButton::face1},
     true},
};

const char* name_of(PlayedBy hands) { return hands == PlayedBy::pad ? "pad" : "keys"; }

void hold(Scene& scene, PlayedBy hands, Press press, bool down = true) {
  hands == PlayedBy::pad ? scene.controls.buttons.set(press.button, down) : scene.controls.keys.set(press.key, down);
}

// Sets the keys of one beat of the route finder on the keyboard, or their counterparts on the pad.
void hold(Scene& scene, PlayedBy hands, Hands beat) {
  if (hands == PlayedBy::keyboard) {
    scene.controls.keys = beat.controls().keys;
    return;
  }
  ButtonSet& buttons = scene.controls.buttons;
  buttons = {};
  buttons.set(PadButton::left, beat.side < 0);
  buttons.set(PadButton::right, beat.side > 0);
  buttons.set(PadButton::face1, beat.jump);
  buttons.set(PadButton::face3, beat.attack);
  buttons.set(PadButton::up, beat.up);
}

// Through the title into a run of the mode `mode` rows below Normal.
void start_run(Scene& scene, const Road& road, PlayedBy hands, int mode = 0) {
  scene.controls.pad_connected = hands == PlayedBy::pad;
  scene.boot();
  scene.run_until([&] { return scene.count(road.edition->title_menu) == 1; }, patience);
  scene.run(road.title_hold);
  push(scene, hands, road.title_confirm);
  push(scene, hands, down, mode);
  push(scene, hands, road.title_confirm);
}

// Sends the hub's pointer to a button, by the shortest hops, and presses it.
void press_in_hub(Scene& scene, PlayedBy hands, Box button) {
  for (int hop = 0; hop < 12; ++hop) {
    scene.run(settle_frames);
    ASSERT_TRUE(scene.shows("ui_pointer"_sprite));
    const Vec off = button.centre() - scene.first<HubPointer>()->position();
    if (std::abs(off.x) < button.width() / 2 && std::abs(off.y) < button.height() / 2) {
      return push(scene, hands, hub_confirm);
    }
    push(scene, hands, std::abs(off.x) > std::abs(off.y) ? (off.x > 0 ? right : left) : (off.y > 0 ? down : up));
  }
  ADD_FAILURE() << "the pointer never got to the button";
}

// Into a room, and on until its cover has faded and Kelm can move.
void arrive(Scene& scene, RoomId room) {
  ASSERT_GE(scene.run_until_room(room, patience), 0);
  scene.run();
  scene.run_until([&] { return scene.game().exists<Player>() && scene.count<Fadeout>() == 0 && !scene.state().pause; },
                  patience);
}

void play_level(Scene& scene, PlayedBy hands) {
  const Route route = find_route(scene.game());
  ASSERT_TRUE(route.wins) << route.obstacle;
  for (Hands beat : route.beats) {
    hold(scene, hands, beat);
    scene.run(frames_per_beat);
  }
  hold(scene, hands, Hands{});
}

void walk_onto(Scene& scene, PlayedBy hands, const Entity& thing) {
  const Press way = thing.position().x > scene.hero().x ? right : left;
  hold(scene, hands, way);
  scene.run_until([&] { return thing.meets(kind_of<Player>) != nullptr; }, patience);
  hold(scene, hands, way, false);
  scene.run(settle_frames);
}

TEST(EditionsRoad, TitleLevelPauseShopAndUpgradeSurviveARestartByKeysAloneOrPadAlone) {
  const RoomId first_level = level_room(1, 1, 1);
  const UpgradeRow first_row = UpgradeRow::MaximumLife;
  for (const Road& road : roads) {
    for (PlayedBy hands : both_hands) {
      SCOPED_TRACE(std::string(road.edition->name) + " by " + name_of(hands));
      Scene scene(*road.edition);
      start_run(scene, road, hands);
      ASSERT_GE(scene.run_until_room(RoomId::start, patience), 0);

      press_in_hub(scene, hands, hub_layout::cell(0));
      arrive(scene, first_level);
      Player& hero = scene.hero();
      push(scene, hands, pause_key);
      ASSERT_NE(scene.first<KeyPauseMenu>(), nullptr);
      EXPECT_FALSE(hero.awake());
      push(scene, hands, pause_key);
      EXPECT_EQ(scene.first<KeyPauseMenu>(), nullptr);
      EXPECT_TRUE(hero.awake());
      play_level(scene, hands);
      ASSERT_GE(scene.run_until_room(RoomId::start, patience), 0);
      EXPECT_EQ(scene.state().mylevel[0].level_coins, 3);
      EXPECT_GT(scene.state().money, 0);
      // One level pays for neither a ware nor a row of the board: these gems stand for the levels after it.
      scene.state().money += 3000;

      press_in_hub(scene, hands, hub_layout::shop);
      arrive(scene, RoomId::shop1);
      scene.run(200);  // the Reaper's welcome
      const ShopTripleDagger& dagger = *scene.first<ShopTripleDagger>();
      walk_onto(scene, hands, dagger);
      const int gems = scene.state().money;
      push(scene, hands, door_key);
      ASSERT_TRUE(scene.first<ShopItem>()->buying());
      push(scene, hands, left);
      push(scene, hands, shop_answer);
      EXPECT_EQ(scene.state().money, gems - dagger.price);
      EXPECT_EQ(scene.state().current_weapon, WeaponKind::triple_dagger);
      walk_onto(scene, hands, *scene.first<DoorLast>());
      push(scene, hands, door_key);
      ASSERT_GE(scene.run_until_room(RoomId::start, patience), 0);

      // The board closes a finished run, after the ending's results, which two presses bring on at once.
      scene.enter(RoomId::end);
      push(scene, hands, pause_key);
      push(scene, hands, pause_key);
      ASSERT_GE(scene.run_until_room(RoomId::gameover, patience), 0);
      scene.run_until([&] { return scene.count<Fadeout>() == 0; }, patience);
      auto& board = *scene.first<KeyboardUpgradeScreen>();
      if (!road.board_opens_on_grid) push(scene, hands, road.board_confirm);
      ASSERT_TRUE(board.in_upgrade());
      scene.run(settle_frames);
      hold(scene, hands, road.spend);
      scene.run_until([&] { return scene.state().level_of(first_row) == 1; }, patience);
      hold(scene, hands, road.spend, false);
      scene.run();
      push(scene, hands, road.board_cancel);
      // The console's save group answers before the side menu takes keys again.
      scene.run_until([&] { return board.in_menu && !scene.shows("saving"_sprite); }, patience);
      push(scene, hands, down);
      push(scene, hands, road.board_confirm);
      ASSERT_GE(scene.run_until_room(RoomId::menu, patience), 0);

      scene.relaunch();
      start_run(scene, road, hands);
      ASSERT_GE(scene.run_until_room(RoomId::start, patience), 0);
      EXPECT_EQ(scene.state().level_of(first_row), 1);
    }
  }
}

// Retro goes by the hub into its first level; Hardcore goes straight into the first room of its random order.
TEST(EditionsRoad, RetroAndHardcoreStartFromEachTitleAndRunIntoALevel) {
  const struct {
    const Road* road;
    int mode;  // rows below Normal
    bool hardcore;
  } cases[] = {
      {&roads[0], 1, false}, {&roads[0], 2, true}, {&roads[1], 1, false}, {&roads[2], 1, false}, {&roads[2], 2, true},
  };
  for (const auto& test : cases) {
    for (PlayedBy hands : both_hands) {
      SCOPED_TRACE(std::string(test.road->edition->name) + " mode " + std::to_string(test.mode) + " by " +
                   name_of(hands));
      Scene scene(*test.road->edition);
      start_run(scene, *test.road, hands, test.mode);
      RoomId level = level_room(1, 1, 1);
      if (test.hardcore) {
        level = scene.state().random_rooms[0];
        EXPECT_TRUE(scene.state().rogue);
      } else {
        ASSERT_GE(scene.run_until_room(RoomId::start, patience), 0);
        EXPECT_TRUE(scene.state().retro);
        press_in_hub(scene, hands, hub_layout::cell(0));
      }
      arrive(scene, level);
      const Vec start = scene.hero().position();
      hold(scene, hands, right);
      scene.run(frames_per_second);
      EXPECT_NE(scene.hero().position(), start) << "Kelm runs";
      if (test.hardcore) {
        hold(scene, hands, right, false);
        play_level(scene, hands);
        arrive(scene, scene.state().random_rooms[1]);
      }
    }
  }
}

}  // namespace
}  // namespace tolvane
