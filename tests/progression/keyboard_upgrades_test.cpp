/*
 * Spends gems in the upgrade room on the desktop and console editions, then checks the levels, the
 * gems left, the cursor and the saves. KeyboardUpgradeRoom enters the room with a given wallet and
 * wraps the screen, which is either in its side menu or on its grid of upgrades. The desktop opens
 * on the side menu and the console on the grid, so desktop tests press Enter first. Pours go from
 * the screen's own mygem into a row until its price is met, while state().money stays as it was.
 * Save tests then relaunch the scene and load the table back.
 */
#include <gmock/gmock.h>

#include <functional>

#include "frame/fades/fades.h"
#include "frame/run/game_control.h"
#include "frame/saves/upgrade_file.h"
#include "progression/upgrades/keyboard_upgrade_screen.h"
#include "progression/upgrades/touch_upgrade_screen.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Frames for which the grid holds back pours after it opens. Tests run this long before spending,
// so that a key held down takes effect from its first frame.
constexpr int grid_block = 20;

// The upgrade room on an edition played with keys or a pad, with gems to spend.
struct KeyboardUpgradeRoom : Scene {
  // The pad and the gems are set before the room is entered, because the screen takes its copy of
  // the gems there. One frame is then run so that the screen has settled before a test looks at
  // it.
  KeyboardUpgradeRoom(int gems, const Edition& edition, bool with_pad = false) : Scene(RoomId::blank, edition) {
    controls.pad_connected = with_pad;
    state().money = gems;
    enter(RoomId::gameover);
    run();
  }
  KeyboardUpgradeScreen& screen() { return *first<KeyboardUpgradeScreen>(); }
  Upgrade& row(UpgradeRow row) { return state().upgrade[row]; }
  // From the side menu's first entry, or from the grid's first cell.
  void go_to(UpgradeRow row) {
    // The grid is four cells wide, so cell 9 is two presses down and one right. The presses are
    // relative, and from any other starting cell they would end up elsewhere.
    const int cell = static_cast<int>(row);
    for (int down = 0; down < cell / 4; ++down) press(KeyCode::down);
    for (int right = 0; right < cell % 4; ++right) press(KeyCode::right);
  }
  // How many pours the spend key makes while held.
  int hold_spend(std::function<void(bool)> spend_key, int frames) {
    int pours = 0, paid = 0;
    spend_key(true);
    for (int frame = 0; frame < frames; ++frame) {
      run();
      const int now = screen().mygem;
      // Counts the frames on which the gems changed, whatever the size of the handful.
      pours += now != paid ? 1 : 0;
      paid = now;
    }
    spend_key(false);
    // One more frame with the key up, so that the screen sees the release before the next input.
    run();
    return pours - 1;  // the first frame counts the gems as they stood
  }
};

TEST(KeyboardUpgrades, HeldSpendingPoursEverLargerHandfulsFromACopyOfTheGems) {
  KeyboardUpgradeRoom room(3000, desktop_edition);
  room.press(KeyCode::enter);  // upgrade, from the side menu
  room.run(grid_block);
  ASSERT_TRUE(room.screen().in_upgrade());
  std::vector<int> handfuls;
  room.hold(KeyCode::a);
  // Ends when the row gains its level. The 3000 gems cover the price of 2000, so that point is
  // reached.
  for (int last = room.screen().mygem; room.row(UpgradeRow::MaximumLife).level == 0;) {
    room.run();
    if (room.screen().mygem != last) handfuls.push_back(last - room.screen().mygem);
    last = room.screen().mygem;
  }
  room.release(KeyCode::a);
  // The grid's 20-frame block has passed, so the first pour is of 5 only when the key goes down after it.
  ASSERT_EQ(handfuls.size(), 62u);
  // Handfuls start at 5 and grow to 100. The 12 of 5 and the 11 of 100 make 60 + 1100 = 1160, and
  // the other 39 bring the remaining 840 of the price.
  EXPECT_EQ(handfuls.front(), 5);
  EXPECT_EQ(std::count(handfuls.begin(), handfuls.end(), 100), 11);
  EXPECT_EQ(std::count(handfuls.begin(), handfuls.end(), 5), 12);
  EXPECT_EQ(room.screen().mygem, 1000);
  EXPECT_EQ(room.state().money, 3000) << "the wallet itself is never touched";
  EXPECT_EQ(room.row(UpgradeRow::MaximumLife).total_gem, 2500) << "these screens price Maximum Life like the rest";
  EXPECT_EQ(room.state().kelm_life, 1) << "and give no life";
  EXPECT_TRUE(room.game().services().steam.is_unlocked("ach_first_upgrade"));
}

TEST(KeyboardUpgrades, TheConsoleGridHoldsItsPoursBackAsItOpensAsWhenItIsEntered) {
  KeyboardUpgradeRoom room(3000, console_edition);
  ASSERT_TRUE(room.screen().in_upgrade());
  room.hold(KeyCode::a);
  // The key is already down as the count begins, so the block alone delays the first pour, and
  // run_until() has to return 19.
  EXPECT_EQ(room.run_until([&] { return room.screen().mygem < 3000; }, 100) + 1, grid_block);
}

TEST(KeyboardUpgrades, EveryCaseOfARowByKeysAndByPad) {
  struct Way {
    const char* name;
    const Edition* edition;
    bool pad;
    std::function<void(Scene&, bool)> spend;
  };
  // The spending button differs by edition, face1 on the desktop and face2 on the console, while
  // the A key serves both.
  const Way ways[] = {
      {"desktop keys", &desktop_edition, false, [](Scene& s, bool down) { s.controls.keys.set(KeyCode::a, down); }},
      {"desktop pad", &desktop_edition, true,
       [](Scene& s, bool down) { s.controls.buttons.set(PadButton::face1, down); }},
      {"console keys", &console_edition, false, [](Scene& s, bool down) { s.controls.keys.set(KeyCode::a, down); }},
      {"console pad", &console_edition, true,
       [](Scene& s, bool down) { s.controls.buttons.set(PadButton::face2, down); }},
  };
  const struct {
    const char* name;
    int gems;
    UpgradeRow row;
    std::function<void(UpgradeTable&)> set_up;
    int level_after;
    // Gems poured into a row stay there even if they fall short: 1000 towards 1800 leaves no level
    // and no gems. A row holding 900 from before needs just 900 more. A row that is locked or at
    // its maximum takes nothing.
    int gems_left;
  } cases[] = {
      {"enough", 1800, UpgradeRow::ExtraGem, [](UpgradeTable&) {}, 1, 0},
      {"too few", 1000, UpgradeRow::ExtraGem, [](UpgradeTable&) {}, 0, 0},
      {"part paid before", 900, UpgradeRow::ExtraGem, [](UpgradeTable& t) { t[UpgradeRow::ExtraGem].gem_spend = 900; },
       1, 0},
      {"at the maximum", 9000, UpgradeRow::HugeGem, [](UpgradeTable& t) { t[UpgradeRow::HugeGem].level = 1; }, 1, 9000},
      {"locked", 9000, UpgradeRow::ContractOfReaper, [](UpgradeTable&) {}, 0, 9000},
  };
  for (const Way& way : ways) {
    for (const auto& test : cases) {
      KeyboardUpgradeRoom room(test.gems, *way.edition, way.pad);
      // Changed after the screen has opened, so the screen has to read the table as it stands and
      // not as it was on entry.
      test.set_up(room.state().upgrade);
      if (way.edition == &desktop_edition) room.press(KeyCode::enter);
      room.go_to(test.row);
      room.run(grid_block);
      // Long enough for a row to fill or the gems to run out, so the checks see the final state
      // and not a pour half done.
      room.hold_spend([&](bool down) { way.spend(room, down); }, 600);
      EXPECT_EQ(room.row(test.row).level, test.level_after) << test.name << " by " << way.name;
      EXPECT_EQ(room.screen().mygem, test.gems_left) << test.name << " by " << way.name;
      EXPECT_EQ(room.state().money, test.gems) << test.name << " by " << way.name;
    }
  }
}

TEST(KeyboardUpgrades, TheCursorStaysOnTheGridAndClicksAtItsEdges) {
  KeyboardUpgradeRoom room(0, desktop_edition, true);
  room.press(PadButton::down);
  EXPECT_EQ(room.screen().mpos, 1);
  room.press(PadButton::down);
  EXPECT_EQ(room.screen().mpos, 0) << "the side menu wraps";
  room.press(PadButton::face1);
  room.press(PadButton::up);
  EXPECT_EQ(room.screen().mpos, 0);
  EXPECT_TRUE(room.is_playing("click"_sound));
  room.press(PadButton::right);
  room.press(PadButton::right);
  room.press(PadButton::right);
  room.press(PadButton::right);
  EXPECT_EQ(room.screen().mpos, 4) << "right from a row's end goes on to the next row";
  // Held for three frames but good for a single step, from cell 4 to cell 8. The stick is centred
  // again afterwards so that it adds nothing to the key presses below.
  room.controls.stick = {0, 1};
  room.run(3);
  room.controls.stick = {};
  room.run();
  EXPECT_EQ(room.screen().mpos, 8) << "the stick moves one cell a push";
  room.press(KeyCode::down);
  EXPECT_EQ(room.screen().mpos, 8) << "nothing lies below the last row";
  room.press(KeyCode::right);
  EXPECT_TRUE(room.shows("You don't have this Skill Book ")) << "the shield is locked";
  room.run(10);
  // Face2 cancels here, whereas on the console it is the button that spends. The row's text has to
  // go along with the grid.
  room.press(PadButton::face2);
  EXPECT_TRUE(room.screen().in_menu) << "cancel goes back to the side menu";
  EXPECT_EQ(room.count<UpgText>(), 0);
}

TEST(KeyboardUpgrades, TheDesktopSavesOnItsWayToTheTitle) {
  KeyboardUpgradeRoom room(2000, desktop_edition);
  EXPECT_EQ(room.count<GameControl>(), 0);
  room.press(KeyCode::enter);
  room.run(grid_block);
  // The 2000 gems are exactly the price of the first cell's level, which is the level looked for
  // after the restart.
  room.hold_spend([&](bool down) { room.controls.keys.set(KeyCode::a, down); }, 300);
  room.press(KeyCode::escape);
  room.press(KeyCode::down);
  room.press(KeyCode::enter);
  EXPECT_TRUE(room.first<FadeInEnd>());
  EXPECT_GE(room.run_until_room(RoomId::menu), 0);

  room.relaunch();
  // The relaunch drops what was in memory, so the level found below can only have come from the
  // saved file.
  room.enter(RoomId::blank);
  load_securemap(room.game());
  room.run(2);
  EXPECT_EQ(room.state().level_of(UpgradeRow::MaximumLife), 1);
}

TEST(KeyboardUpgrades, TheConsoleWaitsForItsSaveAndGoesOnAfterASecondFailure) {
  KeyboardUpgradeRoom room(2000, console_edition, true);
  ASSERT_TRUE(room.screen().in_upgrade()) << "the console opens on the grid";
  room.run(grid_block);
  room.hold_spend([&](bool down) { room.controls.buttons.set(PadButton::face2, down); }, 300);

  // Leaving the console's grid starts a save, and the grid stays up until the outcome is known.
  // The first failure leaves the player there, and the second lets go, so a broken disk cannot
  // trap anyone.
  room.files.failing = true;
  room.press(PadButton::face1);
  EXPECT_TRUE(room.screen().in_upgrade());
  EXPECT_TRUE(room.shows("saving"_sprite));
  room.run(120);
  EXPECT_TRUE(room.screen().in_upgrade()) << "a first failure keeps the grid";
  EXPECT_EQ(room.count<UpgText2>(), 0);
  room.press(PadButton::face1);
  room.run(120);
  EXPECT_TRUE(room.screen().in_menu) << "a second goes on without a save";

  // The level bought earlier is still in memory, so going back into the grid and out again is
  // enough to write it.
  room.files.failing = false;
  room.press(PadButton::face1);  // cancel does nothing in the side menu
  room.press(PadButton::face2);
  room.run(grid_block);
  room.press(PadButton::face1);
  room.run(120);
  EXPECT_TRUE(room.screen().in_menu);
  EXPECT_THAT(room.system.log_lines, testing::Contains("No error, just saved hurraaahh"));

  // The save outlives a restart, and comes back at the start of the next run.
  room.relaunch();
  room.enter(RoomId::blank);
  room.spawn<DbLoad>();
  room.run(2);
  EXPECT_EQ(room.state().level_of(UpgradeRow::MaximumLife), 1);
}

TEST(KeyboardUpgrades, AHardcoreTableIsNeverSavedAndNothingWaitsForIt) {
  for (const Edition* edition : {&desktop_edition, &console_edition}) {
    KeyboardUpgradeRoom room(2000, *edition);
    // rogue marks a hardcore run. With no save to wait for, Escape reaches the side menu at once
    // on the console too, and no file may appear on the way out.
    room.state().rogue = true;
    if (edition == &desktop_edition) room.press(KeyCode::enter);
    room.run(grid_block);
    room.hold_spend([&](bool down) { room.controls.keys.set(KeyCode::a, down); }, 300);
    room.press(KeyCode::escape);
    EXPECT_TRUE(room.screen().in_menu) << edition->name;
    room.press(KeyCode::down);
    room.press(KeyCode::enter);
    room.run(30);
    EXPECT_FALSE(room.files.exists("kelm_db.sav")) << edition->name;
  }
}

TEST(KeyboardUpgrades, TheConsoleShoulderTurnsTheLanguageAndTheExitWaits) {
  KeyboardUpgradeRoom room(0, console_edition, true);
  room.state().language = Language::korean;
  room.press(PadButton::left_shoulder);
  // Turning on from Korean comes round to English.
  EXPECT_EQ(room.state().language, Language::english);
  EXPECT_TRUE(room.shows("menu_upg_reminder"_sprite));

  room.press(PadButton::face1);
  room.run(120);
  EXPECT_TRUE(room.shows("menu_upg_reminder_menu"_sprite) && !room.shows("menu_upg_reminder"_sprite))
      << "the side menu names only the buttons that work there";
  room.press(PadButton::down);
  room.press(PadButton::face3);
  // The fade starts somewhere between the 17th and the 20th frame after the press.
  room.run(17);
  EXPECT_FALSE(room.first<FadeInEnd>());
  room.run(3);
  EXPECT_TRUE(room.first<FadeInEnd>());
}

TEST(KeyboardUpgrades, TheSkillsPageDescriptionStandsBesideTheScreen) {
  KeyboardUpgradeRoom room(0, desktop_edition);
  const Vec screen = room.screen().position();
  // The text box finds its own place from the screen, 484 to the right and 24 up. Once the screen
  // is gone it falls back to a fixed spot.
  EXPECT_EQ(room.spawn<UpgradeTextbox>().position(), (screen + Vec{484, -24}));
  room.screen().remove();
  room.run();
  EXPECT_EQ(room.spawn<UpgradeTextbox>().position(), (Vec{514, 262}));
}

}  // namespace
}  // namespace tolvane
