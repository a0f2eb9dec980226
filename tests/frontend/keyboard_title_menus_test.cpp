/*
 * Walks through the title menus of the desktop, classic and console editions, from booting to
 * starting a run, changing options or quitting. Each test opens the menu with open_title(), sends
 * presses by keyboard or pad, and checks the page and cursor, the pictures drawn, the shared state
 * and the options file. A relaunch keeps the files and starts the program afresh, so whatever
 * survives it must have been written. The menus share the options file, but differ in their
 * buttons, in the settings they write and in when they write them.
 */
#include <gmock/gmock.h>

#include "frame/fades/fades.h"
#include "frame/run/game_control.h"
#include "frame/saves/upgrade_file.h"
#include "frontend/title/classic_title_menu.h"
#include "frontend/title/console_title_menu.h"
#include "frontend/title/desktop_title_menu.h"
#include "runtime/draw/draw_list.h"
#include "support/menu_presses.h"

namespace tolvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// Boots an edition and leaves it where its title menu has just opened.
template <class Menu>
Menu& open_title(Scene& scene) {
  scene.boot();
  // The menu appears some time after booting. The reference returned is good until the menu goes,
  // which it does when a run starts.
  scene.run_until([&] { return scene.count<Menu>() == 1; });
  return *scene.first<Menu>();
}

// Whether a press, after the last click has died away, clicks.
bool clicks(Scene& scene, PlayedBy hands, Press press) {
  // 90 frames let an earlier click die away, and the check after them makes sure of it. Otherwise
  // the old sound could pass for a new one.
  scene.run(90);
  EXPECT_FALSE(scene.is_playing("click"_sound));
  push(scene, hands, press);
  return scene.is_playing("click"_sound);
}

// Of the last copy of a text on the GUI layer, which is the fill over its outline.
Colour fill_of(Scene& scene, std::string_view text) {
  // Black is also the answer when the text is not drawn at all, so a comparison with another
  // colour fails in that case too.
  Colour fill = colours::black;
  for (const DrawCommand& command : scene.game().draw().gui.commands) {
    if (const auto* line = std::get_if<TextCommand>(&command); line && line->text == text)
      fill = line->colours.top_left;
  }
  return fill;
}
constexpr Colour sea_green{32, 178, 170};

// The desktop menu: Enter or the bottom button confirm, Escape or the right one cancel.
constexpr Press desktop_confirm{KeyCode::enter, PadButton::face1};
constexpr Press desktop_cancel{KeyCode::escape, PadButton::face2};

TEST(TitleMenuDesktop, EachModeStartsARunByKeysAndByPad) {
  // The number of steps down from the first mode. With 0 the cursor stays on Normal.
  const struct {
    int mode;
    bool retro;
    bool rogue;
  } modes[] = {{0, false, false}, {1, true, false}, {2, false, true}};
  for (PlayedBy hands : both_hands) {
    for (const auto& mode : modes) {
      Scene scene(desktop_edition);
      auto& menu = open_title<TitleMenuDesktop>(scene);
      push(scene, hands, desktop_confirm);
      ASSERT_TRUE(menu.on_modes_page());
      push(scene, hands, down, mode.mode);
      EXPECT_TRUE(scene.shows("menu_diff"_sprite));
      push(scene, hands, desktop_confirm);
      // The menu goes at once, while the room changes later, behind the fade.
      EXPECT_EQ(scene.count<TitleMenuDesktop>(), 0);
      EXPECT_EQ(scene.count<FadeIn>(), 1);
      EXPECT_EQ(scene.state().retro, mode.retro);
      EXPECT_EQ(scene.state().rogue, mode.rogue);

      if (mode.rogue) {
        // Straight into the first of the rolled rooms, which may not be built yet.
        const RoomId first = scene.state().random_rooms[0];
        scene.run_until([&] { return scene.count<FadeIn>() == 0; });
        scene.run();
        const std::string missing = "There is no room " + std::to_string(static_cast<int>(first));
        // Either the game is in the rolled room, or it has said exactly once that the room does
        // not exist.
        EXPECT_TRUE(scene.room() == first || std::ranges::count(scene.system.log_lines, missing) == 1);
      } else {
        scene.run_until_room(RoomId::start, 600);
      }
      EXPECT_EQ(scene.count<GameControl>(), 1);
      EXPECT_EQ(scene.count("Camera"_kind), 1);
      EXPECT_EQ(scene.state().money, 0);
    }
  }
}

TEST(TitleMenuDesktop, ModePageBackAndCancelReturnToStart) {
  for (PlayedBy hands : both_hands) {
    Scene scene(desktop_edition);
    auto& menu = open_title<TitleMenuDesktop>(scene);
    push(scene, hands, desktop_confirm);
    push(scene, hands, up);  // wraps onto Back
    EXPECT_FALSE(scene.shows("menu_diff"_sprite)) << "no mode picture beside Back";
    push(scene, hands, desktop_confirm);
    EXPECT_TRUE(menu.on_main_page());
    push(scene, hands, desktop_confirm);
    push(scene, hands, desktop_cancel);
    // The page was entered a second time, so both ways back are covered: the Back item and the
    // cancel press.
    EXPECT_TRUE(menu.on_main_page());
    EXPECT_EQ(menu.cursor(), 0);
  }
}

TEST(TitleMenuDesktop, OptionsWrittenByBackSurviveARestartWhileCancelKeepsThemUnwritten) {
  for (PlayedBy hands : both_hands) {
    Scene scene(desktop_edition);
    auto& menu = open_title<TitleMenuDesktop>(scene);
    // A missing file gives 2, not the 5 that a file without this key gives.
    EXPECT_EQ(scene.state().effect_volume, Volume{2}) << "no file yet";
    // Past Rankings at 1 to Options at 2.
    push(scene, hands, down, 2);
    push(scene, hands, desktop_confirm);
    ASSERT_TRUE(menu.on_options_page());
    push(scene, hands, down);
    // Each confirm moves one language on: English, Turkish, German.
    push(scene, hands, desktop_confirm, 2);  // Deutsch
    push(scene, hands, down);
    push(scene, hands, right, 2);  // effects 0.4
    push(scene, hands, down);
    // The steps are 4, 3, 2, 1, 0 and then 10, which is full volume and is written as 1.
    push(scene, hands, left, 6);  // music 0.5 down past silence to 1
    EXPECT_EQ(scene.state().music_volume, Volume{10});
    EXPECT_TRUE(scene.shows("Deutsch"));

    push(scene, hands, desktop_cancel);
    EXPECT_EQ(menu.cursor(), 2) << "back on Options";
    // Cancel leaves the changes in force for this session but writes no file. The visit that
    // follows writes them through Back.
    EXPECT_FALSE(scene.files.exists("Options.ini"));
    EXPECT_EQ(scene.state().language, Language::german) << "in force, though not written";

    push(scene, hands, desktop_confirm);
    // The page opens on its first item again, so one step up wraps onto Back.
    push(scene, hands, up);
    push(scene, hands, desktop_confirm);  // Back
    EXPECT_TRUE(menu.on_main_page());
    const std::string& file = scene.files.contents["Options.ini"];
    for (const char* key : {"Effect Volume=0.4", "Music Volume=1", "Language=2", "Profile=0", "Full Screen=0"}) {
      EXPECT_THAT(file, HasSubstr(key));
    }

    scene.relaunch();
    open_title<TitleMenuDesktop>(scene);
    // The relaunch has emptied the state, so these values come from the file.
    EXPECT_EQ(scene.state().language, Language::german);
    EXPECT_EQ(scene.state().effect_volume, Volume{4});
    EXPECT_EQ(scene.state().music_volume, Volume{10});
  }
}

TEST(TitleMenuDesktop, ReadsTheOptionsFileAndTakesDefaultsForBadValues) {
  // Three things decide a default: the system, whether there is a file, and whether its value can
  // be used. Without a file macOS starts in full screen, but with a file that lacks the key it
  // does not. Effects are 2 without a file, and 5 when the key is missing or unreadable. Language
  // 4 is not one this menu offers, so it turns into English.
  const struct {
    SystemName system;
    std::string file;
    Volume effects;
    Language language;
    bool full_screen;
  } cases[] = {
      {SystemName::linux_desktop, "", Volume{2}, Language::english, false},
      {SystemName::macos, "", Volume{2}, Language::english, true},
      {SystemName::macos, "[Options]\nMusic Volume=0.3\n", Volume{5}, Language::english, false},
      {SystemName::linux_desktop, "[Options]\nEffect Volume=0.7\nLanguage=1\nFull Screen=1\n", Volume{7},
       Language::turkish, true},
      {SystemName::linux_desktop, "[Options]\nEffect Volume=loud\nLanguage=4\nFull Screen=7\n", Volume{5},
       Language::english, false},
  };
  for (const auto& test : cases) {
    Scene scene(desktop_edition);
    // Set before booting, because the options are read on the way to the title.
    scene.system.machine.name = test.system;
    if (!test.file.empty()) scene.files.contents["Options.ini"] = test.file;
    open_title<TitleMenuDesktop>(scene);
    EXPECT_EQ(scene.state().effect_volume, test.effects) << test.file;
    EXPECT_EQ(scene.state().language, test.language) << test.file;
    EXPECT_EQ(scene.system.fullscreen, test.full_screen) << test.file;
  }
}

TEST(TitleMenuDesktop, TheControlsPageShowsTheProfilesKeysAndOnlyGoesBack) {
  for (PlayedBy hands : both_hands) {
    Scene scene(desktop_edition);
    scene.files.contents["Options.ini"] = "[Options]\nProfile=2\n";
    auto& menu = open_title<TitleMenuDesktop>(scene);
    push(scene, hands, down, 2);
    push(scene, hands, desktop_confirm);
    push(scene, hands, desktop_confirm);
    ASSERT_TRUE(menu.on_controls_page());
    // Profiles are stored from 0 and shown from 1, so a stored 2 reads as "Profile 3".
    EXPECT_TRUE(scene.shows("Profile 3"));
    EXPECT_EQ(fill_of(scene, "Gamepad"), colours::yellow);
    EXPECT_TRUE(scene.shows("Look Down"));
    // The press clicks although there is nowhere to go, and the cursor stays on Back.
    EXPECT_TRUE(clicks(scene, hands, up));
    EXPECT_EQ(menu.cursor(), TitleMenuDesktop::controls_back);
    // The pad leaves by cancel and the keyboard by confirm on Back, so both ways out are covered.
    push(scene, hands, hands == PlayedBy::pad ? desktop_cancel : desktop_confirm);
    EXPECT_TRUE(menu.on_options_page());
    EXPECT_EQ(menu.cursor(), 0);
  }
}

// Scores of finished runs, on the local boards.
void finish_runs(Scene& scene, std::string_view board, std::initializer_list<int> scores) {
  // Posts straight to the board without playing a run. The boards put the scores in order
  // themselves.
  for (int score : scores) scene.game().services().steam.upload_score(board, score);
}

// From the credits to the board: the results sum the run and post it, and the title's rankings show it.
TEST(TitleMenuDesktop, AFinishedRunsScoreIsOnTheRankings) {
  Scene scene(RoomId::end, desktop_edition);
  for (Upgrade& row : scene.state().upgrade.rows) row.level = row.max_level;  // so the results lead to the title
  GlobalState& run = scene.state();
  run.enemy_killed = 4, run.level_finished = 2, run.minute_saved = 1, run.second_saved = 5, run.score = 7;
  // 4 kills at 5, 2 levels at 500, 65 saved seconds at 2 (1 minute and 5 seconds) and the score of
  // 7 make 1157.
  constexpr int sum = 4 * 5 + 2 * 500 + 65 * 2 + 7;
  // Two presses carry the results through to the title.
  scene.press(KeyCode::enter);
  scene.press(KeyCode::enter);
  scene.run_until([&] { return scene.count<TitleMenuDesktop>() == 1; });
  TitleMenuDesktop& menu = *scene.first<TitleMenuDesktop>();
  // Gives the title time to ask for the board and receive the answer.
  scene.run(200);
  push(scene, PlayedBy::keyboard, down);
  push(scene, PlayedBy::keyboard, desktop_confirm);
  ASSERT_TRUE(menu.on_rankings_page());
  EXPECT_EQ(menu.board_lines()[0].score, sum);
  EXPECT_TRUE(scene.shows(std::to_string(sum)));
}

TEST(TitleMenuDesktop, TheRankingsShowEachModesBoardByKeysAndByPad) {
  for (PlayedBy hands : both_hands) {
    Scene scene(desktop_edition);
    // Uploaded out of order: the board has to show 480, 300 and 120.
    finish_runs(scene, "kelm_leadboards", {120, 480, 300});
    finish_runs(scene, "kelm_leadboards_retro", {90});
    auto& menu = open_title<TitleMenuDesktop>(scene);
    push(scene, hands, down);
    push(scene, hands, desktop_confirm);
    ASSERT_TRUE(menu.on_rankings_page());
    EXPECT_EQ(menu.page_top(), 256) << "with the main page";
    EXPECT_EQ(menu.board_lines()[0].score, 480) << "the opening's request, answered while on the main page";
    EXPECT_EQ(menu.board_lines()[2].score, 120);
    // A line without an entry has the score -1.
    EXPECT_EQ(menu.board_lines()[3].score, -1);
    EXPECT_TRUE(scene.shows("480"));

    push(scene, hands, down);
    push(scene, hands, desktop_confirm);  // the Retro board
    EXPECT_EQ(menu.board(), TitleMenuDesktop::Board::retro);
    EXPECT_EQ(menu.board_lines()[0].score, 90);
    EXPECT_EQ(menu.board_lines()[1].score, -1);
    EXPECT_TRUE(scene.shows("Retro"));

    // From the board item up to the scope item. Back lies below both, which is why two steps down
    // reach it later.
    push(scene, hands, up);
    push(scene, hands, desktop_confirm);  // my rank
    EXPECT_EQ(menu.scope(), TitleMenuDesktop::Scope::my_rank);
    EXPECT_TRUE(scene.shows("My Rank"));
    // The scope changes within the board being shown, so this is still the Retro score.
    EXPECT_EQ(menu.board_lines()[0].score, 90);

    push(scene, hands, desktop_cancel);
    EXPECT_TRUE(menu.on_main_page());
    EXPECT_EQ(menu.cursor(), 1);
    push(scene, hands, desktop_confirm);
    // The two ways out differ: cancel keeps the board and scope as they are, while Back resets
    // them to the global normal board.
    EXPECT_EQ(menu.board(), TitleMenuDesktop::Board::retro) << "cancel keeps the board";
    push(scene, hands, down, 2);
    push(scene, hands, desktop_confirm);  // Back
    EXPECT_TRUE(menu.on_main_page());
    EXPECT_EQ(menu.board(), TitleMenuDesktop::Board::normal);
    EXPECT_EQ(menu.scope(), TitleMenuDesktop::Scope::global);
    // The lines are those of the normal board again, not the Retro ones left over.
    EXPECT_EQ(menu.board_lines()[0].score, 480);
  }
}

TEST(TitleMenuDesktop, ALeaderboardAnswerThatIsNotWellFormedChangesNothing) {
  Scene scene(desktop_edition);
  finish_runs(scene, "kelm_leadboards", {120});
  auto& menu = open_title<TitleMenuDesktop>(scene);
  // Request numbers go up by one, so the number before a fresh one belongs to the request the menu
  // made last. An answer must carry it to be considered at all.
  const RequestId latest = scene.game().inbox().new_request() - 1;
  // Under the right number come text that is not JSON, entries that are no list, a name that is a
  // number and a score that is text. Each must leave the 120 in place.
  for (std::string entries : {"not json", R"({"entries": 4})", R"({"entries": [{"name": 1, "score": 5, "rank": 1}]})",
                              R"({"entries": [{"name": "Mia", "score": "5", "rank": 1}]})"}) {
    scene.game().inbox().post(
        {AnswerChannel::steam, {{"id", static_cast<double>(latest)}, {"entries", std::move(entries)}}});
    scene.run(2);
    EXPECT_EQ(menu.board_lines()[0].score, 120);
  }
  // This one is well formed, so its number is the one reason to turn it away.
  scene.game().inbox().post({AnswerChannel::steam,
                             {{"id", static_cast<double>(latest + 7)},
                              {"entries", R"({"entries": [{"name": "Mia", "score": 5, "rank": 1}]})"}}});
  scene.run(2);
  EXPECT_EQ(menu.board_lines()[0].score, 120) << "an answer to another request";
}

TEST(KeyboardTitleMenus, UpgradesSavedInTheUpgradeFileComeBackWithoutASecureFile) {
  for (const Edition* edition : {&desktop_edition, &classic_edition}) {
    Scene scene(RoomId::blank, *edition);
    scene.state().upgrade[UpgradeRow::FireRate].level = 3;
    save_db(scene.game());
    // One frame passes before the program ends, so the save gets its turn.
    scene.run();
    scene.relaunch();
    scene.boot();
    scene.run_until([&] { return scene.room() == RoomId::menu; });
    // The upgrades are read some time after the title room has been entered.
    scene.run(300);
    EXPECT_EQ(scene.state().level_of(UpgradeRow::FireRate), 3) << edition->name;
  }
}

// The classic menu: Enter, S or either of the bottom and left buttons confirm; there is no cancel.
constexpr Press classic_confirm{KeyCode::s, PadButton::face1};

TEST(TitleMenuClassic, NormalAndRetroGoStraightIntoTheHubByKeysAndByPad) {
  for (PlayedBy hands : both_hands) {
    for (bool retro : {false, true}) {
      Scene scene(classic_edition);
      auto& menu = open_title<TitleMenuClassic>(scene);
      push(scene, hands, classic_confirm);
      ASSERT_TRUE(menu.on_modes_page());
      push(scene, hands, down, retro ? 1 : 0);
      push(scene, hands, classic_confirm);
      // The room has changed as soon as the press is over, whereas the desktop menu goes through a
      // fade first.
      EXPECT_EQ(scene.room(), RoomId::start) << "no fade";
      EXPECT_EQ(scene.state().retro, retro);
      EXPECT_EQ(scene.count<GameControl>(), 1);
    }
  }
}

TEST(TitleMenuClassic, OptionsStepByConfirmAndBackWritesFourKeysThatSurviveARestart) {
  for (PlayedBy hands : both_hands) {
    Scene scene(classic_edition);
    scene.files.contents["Options.ini"] = "[Options]\nFull Screen=1\nEffect Volume=1\n";
    auto& menu = open_title<TitleMenuClassic>(scene);
    // The file names no music volume, so it takes the default of 5.
    EXPECT_EQ(scene.state().music_volume, Volume{5});
    push(scene, hands, down, 2);
    push(scene, hands, classic_confirm);
    ASSERT_TRUE(menu.on_options_page());
    push(scene, hands, down);
    for (int press = 0; press < 4; ++press) push(scene, hands, classic_confirm);  // 0, 1, 2, 0, 1
    EXPECT_EQ(scene.state().language, Language::turkish);
    push(scene, hands, down);
    push(scene, hands, right);  // only confirm steps a volume here
    push(scene, hands, classic_confirm);
    // The effects begin at 10, from the file's 1, and one confirm wraps them to 0. Had the arrow
    // press counted as well, they would now stand at 1.
    EXPECT_EQ(scene.state().effect_volume, Volume{0}) << "full, then silence";
    push(scene, hands, down, 2);
    push(scene, hands, classic_confirm);
    // One press turns it on although the file says 1, so this menu did not take the setting from
    // the file.
    EXPECT_TRUE(scene.system.fullscreen);
    // The switch is labelled in Turkish, the language chosen a moment ago.
    EXPECT_TRUE(scene.shows(" AÇIK "));
    push(scene, hands, classic_confirm);
    EXPECT_FALSE(scene.system.fullscreen);

    push(scene, hands, down);
    push(scene, hands, classic_confirm);  // Back
    EXPECT_TRUE(menu.on_main_page());
    const std::string& file = scene.files.contents["Options.ini"];
    // The file still says 1 after the switch was last turned off.
    EXPECT_THAT(file, HasSubstr("Full Screen=1")) << "not this menu's to write";
    EXPECT_THAT(file, HasSubstr("Language=1"));
    // The line break matters: without it a value such as 0.5 would match too.
    EXPECT_THAT(file, HasSubstr("Effect Volume=0\n"));

    scene.relaunch();
    open_title<TitleMenuClassic>(scene);
    EXPECT_EQ(scene.state().language, Language::turkish);
    EXPECT_EQ(scene.state().effect_volume, Volume{0});
  }
}

TEST(TitleMenuClassic, AChangeOfProfileSpellsTheUpArrowAsTheProfilesTableDoes) {
  Scene scene(classic_edition);
  scene.files.contents["Options.ini"] = "[Options]\nLanguage=1\n";
  auto& menu = open_title<TitleMenuClassic>(scene);
  push(scene, PlayedBy::keyboard, down, 2);
  push(scene, PlayedBy::keyboard, classic_confirm);
  push(scene, PlayedBy::keyboard, classic_confirm);
  ASSERT_TRUE(menu.on_controls_page());
  // The page opens with one spelling and a change of profile brings in the other, so the checks
  // below have to tell a small "ok" from a capital "Ok".
  EXPECT_TRUE(scene.shows("Yukarı ok"));
  push(scene, PlayedBy::keyboard, down);
  // There are three profiles, so three changes end on the first one again. The spelling therefore
  // differs without any difference in profile.
  for (int changes = 0; changes < 3; ++changes) push(scene, PlayedBy::keyboard, classic_confirm);
  EXPECT_EQ(scene.state().profile, KeyboardProfile::s_jumps);  // round to where it was
  EXPECT_TRUE(scene.shows("Yukarı Ok"));
  EXPECT_FALSE(scene.shows("Yukarı ok"));
}

TEST(TitleMenuClassic, TheControlsPageChangesTheKeyboardProfile) {
  for (PlayedBy hands : both_hands) {
    Scene scene(classic_edition);
    auto& menu = open_title<TitleMenuClassic>(scene);
    push(scene, hands, down, 2);
    push(scene, hands, classic_confirm);
    push(scene, hands, classic_confirm);
    ASSERT_TRUE(menu.on_controls_page());
    EXPECT_EQ(menu.cursor(), static_cast<int>(TitleMenuClassic::ControlsItem::back));
    push(scene, hands, down);  // from Back round to Change
    EXPECT_EQ(menu.cursor(), static_cast<int>(TitleMenuClassic::ControlsItem::change));
    push(scene, hands, classic_confirm);
    // The second profile, shown as "Profile 2" and stored as 1.
    EXPECT_EQ(scene.state().profile, KeyboardProfile::space_jumps);
    EXPECT_TRUE(scene.shows("Space"));
    EXPECT_TRUE(scene.shows("Profile 2"));
    // The desktop menu draws its heading in yellow, this one in sea green.
    for (std::string_view head : {"Keyboard", "Gamepad"}) EXPECT_EQ(fill_of(scene, head), sea_green) << head;
    push(scene, hands, up);
    push(scene, hands, classic_confirm);
    EXPECT_TRUE(menu.on_options_page());
    // Leaving the controls page does not finish the job: the file is checked after Back on the
    // options page, which lies one step up from its first item.
    push(scene, hands, up);
    push(scene, hands, classic_confirm);
    EXPECT_THAT(scene.files.contents["Options.ini"], HasSubstr("Profile=1"));
  }
}

TEST(TitleMenuClassic, TheSkillsGridHoldsTheCursorAtItsEdges) {
  for (PlayedBy hands : both_hands) {
    Scene scene(classic_edition);
    auto& menu = open_title<TitleMenuClassic>(scene);
    // Gives the fourth skill a half-paid price: 1250 of 2500 is 50 percent.
    scene.state().upgrade[UpgradeRow::RangeUp].gem_spend = 1250;  // of 2500
    push(scene, hands, down);
    push(scene, hands, classic_confirm);
    ASSERT_TRUE(menu.on_skills_page());
    EXPECT_TRUE(scene.shows("Maximum Life"));
    EXPECT_TRUE(clicks(scene, hands, left)) << "held back, but clicking";
    EXPECT_TRUE(clicks(scene, hands, up));
    EXPECT_EQ(menu.cursor(), 0);
    push(scene, hands, right, 3);
    EXPECT_EQ(menu.paid_percent(), 50);
    push(scene, hands, right);
    // The grid is four wide and three high, numbered 0 to 11. A step right from the end of a row,
    // 3, goes on to 4.
    EXPECT_EQ(menu.cursor(), 4) << "on to the next row";
    push(scene, hands, down);
    push(scene, hands, right, 3);
    // 4 goes down to 8, and three steps right reach 11, the last cell. The next press down is held
    // there.
    EXPECT_EQ(menu.cursor(), 11);
    push(scene, hands, down);
    EXPECT_EQ(menu.cursor(), 11);
    push(scene, hands, left, 2);
    EXPECT_TRUE(scene.shows("You don't have this Skill Book ."));                        // the Shield
    // A price of 0 must give 0 percent and not a division by zero. The fields not named here are
    // reset as well, the level included.
    scene.state().upgrade[UpgradeRow::StartShield] = {.gem_spend = 40, .total_gem = 0};  // as a bad file may hold
    scene.run();
    EXPECT_EQ(menu.paid_percent(), 0);
    // Confirm buys nothing on this page: it goes back to the main page from whichever skill the
    // cursor is on.
    push(scene, hands, classic_confirm);
    EXPECT_TRUE(menu.on_main_page());
    EXPECT_EQ(menu.cursor(), 1);
  }
}

TEST(TitleMenuClassic, QuitAsksFirst) {
  for (PlayedBy hands : both_hands) {
    Scene scene(classic_edition);
    auto& menu = open_title<TitleMenuClassic>(scene);
    push(scene, hands, up);
    push(scene, hands, classic_confirm);
    ASSERT_TRUE(menu.on_quit_page());
    EXPECT_TRUE(scene.shows("Quit Game ?"));
    // The question opens on its quitting answer, so one step down is needed to decline. Further
    // on, two confirms in a row quit the game.
    push(scene, hands, down);
    push(scene, hands, classic_confirm);
    EXPECT_TRUE(menu.on_main_page());
    EXPECT_FALSE(scene.system.has_quit);
    push(scene, hands, up);
    push(scene, hands, classic_confirm);
    push(scene, hands, classic_confirm);
    EXPECT_TRUE(scene.system.has_quit);
  }
}

// The console menu: Enter, S, A or the left and right buttons confirm; Escape or the bottom one cancel.
constexpr Press console_confirm{KeyCode::enter, PadButton::face2};
constexpr Press console_cancel{KeyCode::escape, PadButton::face1};
// Frames to wait until the menu takes input.
constexpr int console_hold = 120;

TitleMenuConsole& console_title(Scene& scene) {
  auto& menu = open_title<TitleMenuConsole>(scene);
  // Presses made during this hold are lost, so tests that are not about the hold itself wait here
  // first.
  scene.run(console_hold);
  return menu;
}

TEST(TitleMenuConsole, HoldsItsInputAtFirstAndLoadsTheLanguageFromTheSaveGroup) {
  Scene scene(console_edition);
  // Set before booting, as it is used when no language has been saved.
  scene.system.machine.language = "ja";
  auto& menu = open_title<TitleMenuConsole>(scene);
  EXPECT_TRUE(scene.shows("saving"_sprite));
  EXPECT_FALSE(scene.shows("menu_start_on"_sprite));
  // This press falls within the hold, so it must neither change the page nor be kept for later.
  scene.press(KeyCode::enter);
  scene.run(3);
  EXPECT_TRUE(menu.on_main_page());
  EXPECT_EQ(scene.state().language, Language::japanese) << "no file: the console's own language, among six";
  scene.run(console_hold);
  EXPECT_TRUE(scene.shows("menu_start_on"_sprite));
}

TEST(TitleMenuConsole, EachModeStartsARunByKeysAndByPad) {
  for (PlayedBy hands : both_hands) {
    for (int mode : {0, 1, 2}) {
      Scene scene(RoomId::blank, console_edition);
      scene.state().upgrade[UpgradeRow::FireRate].level = 3;
      save_db(scene.game());
      // An earlier session leaves a FireRate of 3 behind, so a load can be told from a fresh
      // start.
      scene.run();
      scene.relaunch();
      auto& menu = console_title(scene);
      // A title that loaded the upgrades early would hand them to Hardcore too, which must start
      // without them.
      EXPECT_EQ(scene.state().level_of(UpgradeRow::FireRate), 0) << "not loaded before a mode is chosen";
      push(scene, hands, console_confirm);
      ASSERT_TRUE(menu.on_modes_page());
      push(scene, hands, down, mode);
      push(scene, hands, console_confirm);
      EXPECT_EQ(scene.count<TitleMenuConsole>(), 0);
      EXPECT_EQ(scene.count<FadeIn>(), 1);
      EXPECT_EQ(scene.state().retro, mode == 1);
      EXPECT_EQ(scene.state().rogue, mode == 2);
      if (mode == 2) {
        // Hardcore goes to a rolled room and not to the hub, so the end of the fade is what to
        // wait for.
        scene.run_until([&] { return scene.count<FadeIn>() == 0; });
        EXPECT_EQ(scene.state().level_of(UpgradeRow::FireRate), 0) << "Hardcore starts from nothing bought";
      } else {
        scene.run_until_room(RoomId::start, 600);
        EXPECT_EQ(scene.state().level_of(UpgradeRow::FireRate), 3);
      }
      EXPECT_EQ(scene.count<GameControl>(), 1);
    }
  }
}

TEST(TitleMenuConsole, OptionsAreSavedByBackOrCancelAndComeBackAfterARestart) {
  for (PlayedBy hands : both_hands) {
    for (Press leave : {console_confirm, console_cancel}) {
      Scene scene(console_edition);
      auto& menu = console_title(scene);
      push(scene, hands, down);
      push(scene, hands, console_confirm);
      for (int press = 0; press < 3; ++press) push(scene, hands, console_confirm);  // Japanese
      push(scene, hands, down);
      push(scene, hands, left, 2);  // effects 0.5 from the missing file's default... less two tenths
      // Cancel works from any row. Confirm needs the Back item, two rows below the effects, past
      // the music.
      push(scene, hands, down, leave.key == KeyCode::escape ? 0 : 2);
      push(scene, hands, leave);
      EXPECT_TRUE(menu.on_main_page());
      EXPECT_TRUE(scene.shows("saving"_sprite));
      EXPECT_TRUE(scene.shows("menu_start_on"_sprite)) << "the held menu stays drawn";
      // Pressed while the saving sign shows. If it were taken, the modes page would open.
      push(scene, hands, console_confirm);
      EXPECT_TRUE(menu.on_main_page()) << "held";
      scene.run(90);
      EXPECT_FALSE(scene.shows("saving"_sprite));

      scene.relaunch();
      console_title(scene);
      EXPECT_EQ(scene.state().language, Language::japanese);
      // 5 by default, less the two steps made before the relaunch.
      EXPECT_EQ(scene.state().effect_volume, Volume{3});
    }
  }
}

TEST(TitleMenuConsole, QuitEndsTheGameAtOnce) {
  for (PlayedBy hands : both_hands) {
    Scene scene(console_edition);
    console_title(scene);
    // Quit is the last item, one step up from the first. Unlike the classic menu, this one asks no
    // question.
    push(scene, hands, up);
    push(scene, hands, console_confirm);
    EXPECT_TRUE(scene.system.has_quit);
  }
}

}  // namespace
}  // namespace tolvane
