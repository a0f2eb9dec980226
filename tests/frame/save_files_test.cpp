/*
 * Checks that what a game saves comes back after a restart, and that damaged, failed or outdated
 * files do not spoil the progress in memory or on disk. All files live in the scene's own store: a
 * test puts text there or lets the game save, has it loaded by entering a room or calling the
 * loader, and compares the state or the stored text. The edition of the scene matters, since
 * progress, options and upgrades are kept differently on phone, desktop and console. Answers from
 * the cloud arrive through the inbox and are matched by their request id.
 */
#include <gmock/gmock.h>

#include "frame/saves/options_files.h"
#include "frame/saves/phone_files.h"
#include "frame/saves/progress_file.h"
#include "frame/saves/upgrade_file.h"
#include "runtime/host/formats.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Reads with the game's own parser, so the tests compare keys and values rather than the layout of
// the text. A file that was never written makes at() throw.
IniDocument stored(Scene& scene, const std::string& file) {
  return *scene.files.formats().parse_ini(scene.files.contents.at(file).c_str());
}

void start_with_progress(Scene& scene, const std::string& keys) {
  // Must be in place before enter, which loads the progress.
  scene.files.contents["Game.ini"] = "[Data]\n" + keys;
  scene.enter(RoomId::blank);
}

void answer_from_cloud(Scene& scene, RequestId request, double status, const std::string& text) {
  // The answer is only queued here; the frame run afterwards lets the game take it up.
  scene.game().inbox().post(
      {AnswerChannel::cloud, {{"id", static_cast<double>(request)}, {"status", status}, {"description", text}}});
  scene.run();
}

TEST(ProgressFile, HoldsAllProgressAcrossARestart) {
  Scene scene(RoomId::blank);
  GlobalState& before = scene.state();
  before.mylevel[71].level_coins = 2;
  before.bosslevel[3].boss_state = BossState::beaten;
  before.money = 1'234'567;
  // Zero is a real value here and must not come back as a missing key with its default.
  before.kelm_life = 0;
  before.got_protection = before.speed_up = before.bleed = true;
  before.current_weapon = WeaponKind::twin_axes;
  before.current_power = 3;
  before.upgrade[UpgradeRow::MaximumLife] = {.level = 2, .max_level = 3, .gem_spend = 7950, .total_gem = 8000};
  before.upgrade[UpgradeRow::StartShield].locked = false;
  // A copy, since the table in the state belongs to the game that the relaunch ends.
  const UpgradeTable upgrades = before.upgrade;
  mobile_savegame(scene.game());

  const auto keys = stored(scene, "Game.ini").find("Data")->entries;
  ASSERT_EQ(keys.size(), 148u);
  // Levels 0 to 71 take the first 72 places, so the bosses start at index 72.
  EXPECT_EQ(keys[72].key, "Boss Levels0");
  EXPECT_EQ(keys.back().key, "Upgrade11Total Gem");
  // One save writes both the local file and the cloud copy, with the same text.
  EXPECT_EQ(scene.files.contents["cloud/Game.ini"], scene.files.contents["Game.ini"]);

  scene.relaunch();
  scene.enter(RoomId::blank);
  const GlobalState& after = scene.state();
  EXPECT_EQ(after.mylevel[71].level_coins, 2);
  EXPECT_EQ(after.bosslevel[3].boss_state, BossState::beaten);
  EXPECT_EQ(after.money, 1'234'567);
  EXPECT_EQ(after.kelm_life, 0);
  EXPECT_EQ(after.max_life, 3);
  EXPECT_TRUE(after.got_protection && after.speed_up && after.bleed);
  // The flags left unset are checked too, so that a value loaded into the wrong flag is noticed.
  EXPECT_FALSE(after.see_secret || after.barrier || after.got_extra_time);
  EXPECT_EQ(after.current_weapon, WeaponKind::twin_axes);
  EXPECT_EQ(after.current_power, 3);
  EXPECT_EQ(after.upgrade, upgrades);
}

TEST(ProgressFile, ABadValueTakesItsDefaultAndTheOtherKeysStillLoad) {
  for (const std::string line :
       {"Current weapon=999", "Levels0=7", "Levels0=1.5", "Boss Levels0=3", "Total Gems=-5", "Total Gems=lots",
        "Total Gems=1e300", "Total Gems=nan", "Kelm life=900", "Current power=0", "Barrier=2", "Upgrade0Total Gem=0",
        "Upgrade0Level=4", "Upgrade3Max Level=99", "Upgrade1Gem Spend=1850"}) {
    // The second game gets the same file without the bad line. Both save again, and every key of
    // the sound file must have the same value in the damaged one, defaults included.
    Scene damaged, sound;
    // The bad line stands between two good ones, so loading must neither stop at it nor throw away
    // what came before.
    start_with_progress(damaged, "Levels5=3\n" + line + "\nBleed=1\n");
    start_with_progress(sound, "Levels5=3\nBleed=1\n");
    EXPECT_EQ(damaged.state().mylevel[5].level_coins, 3) << line;
    mobile_savegame(damaged.game());
    mobile_savegame(sound.game());
    const IniDocument expected = stored(sound, "Game.ini");
    const IniDocument found = stored(damaged, "Game.ini");
    for (const auto& [key, value] : expected.find("Data")->entries) EXPECT_EQ(found.text("Data", key), value) << line;
  }
}

TEST(ProgressFile, KeepsKeysItDoesNotKnowAndTakesNoneFromThePlayersName) {
  Scene scene;
  start_with_progress(scene, "Hat=1\n");
  // Written as it stands, this name would end its own line, add a second sum of gems and open a
  // new section.
  scene.state().PlayerName = "Eve\r\nTotal Gems=99999\n[Other]";
  mobile_savegame(scene.game());
  const IniDocument file = stored(scene, "Game.ini");
  EXPECT_EQ(file.sections().size(), 1u);
  // The file named no sum, so this is the amount a new game starts with and not the 99999 from the
  // name.
  EXPECT_EQ(file.number("Data", "Total Gems"), 400);
  EXPECT_EQ(file.number("Data", "Hat"), 1);
}

TEST(ProgressFile, AFailedSaveIsLoggedAsFailedAndLeavesTheOldFile) {
  Scene scene;
  start_with_progress(scene, "Total Gems=900\n");
  // Set only after the progress has been loaded, so that nothing but the save fails.
  scene.files.failing = true;
  mobile_savegame(scene.game());
  EXPECT_EQ(scene.files.contents["Game.ini"], "[Data]\nTotal Gems=900\n");
  EXPECT_THAT(scene.system.log_lines, Contains(HasSubstr("Saving failed")));
  EXPECT_THAT(scene.system.log_lines, Not(Contains("Game is SAVED")));
}

TEST(ProgressFile, AnUnreadableOneIsKeptAndTheCloudCopyTakesItsPlace) {
  Scene scene(RoomId::blank);
  scene.state().money = 900;
  mobile_savegame(scene.game());
  scene.files.contents["Game.ini"] = "\x89PNG";
  scene.relaunch();
  scene.enter(RoomId::blank);
  // The local file is useless, so the game turns to the cloud copy written by the save above. Its
  // answer is taken up in this frame.
  scene.run();
  EXPECT_EQ(scene.files.contents["Game.ini.bad"], "\x89PNG");
  EXPECT_EQ(scene.state().money, 900);
}

TEST(ProgressFile, IsLeftAloneByTheOtherEditions) {
  Scene scene(desktop_edition);
  start_with_progress(scene, "Total Gems=900\n");
  mobile_cloudload(scene.game());
  mobile_savegame(scene.game());
  // The 900 in the file is not loaded, and saving leaves the file as it was.
  EXPECT_EQ(scene.state().money, 0);
  EXPECT_EQ(scene.files.contents["Game.ini"], "[Data]\nTotal Gems=900\n");
}

TEST(CloudCopy, ReplacesTheProgressOnlyWhenItIsSoundAndCurrent) {
  const std::string copy = "[Data]\nTotal Gems=5\n";
  const struct {
    const char* name;
    std::string text;
    // The defaults describe an answer in good order and progress that stays at 900, so each case
    // names only what differs. Just the sound one ends with 5 gems.
    double status = 0;
    bool saved_meanwhile = false;
    int other_request = 0;
    int money = 900;
  } cases[] = {
      {.name = "sound", .text = copy, .money = 5},
      {.name = "empty", .text = ""},
      {.name = "an error page", .text = "<html>503</html>"},
      {.name = "no known key", .text = "[Data]\nHat=1\n"},
      {.name = "stale", .text = copy, .saved_meanwhile = true},
      {.name = "another request", .text = copy, .other_request = 50},
      {.name = "unavailable", .text = copy, .status = -1},
  };
  for (const auto& test : cases) {
    Scene scene;
    start_with_progress(scene, "Total Gems=900\n");
    // Taken before the save below, which makes the answer to this request stale. Adding 50 gives
    // an id that the game is not waiting for.
    const RequestId request = scene.state().cloud_check_file + test.other_request;
    if (test.saved_meanwhile) mobile_savegame(scene.game());
    answer_from_cloud(scene, request, test.status, test.text);
    EXPECT_EQ(scene.state().money, test.money) << test.name;
    // A copy that is accepted replaces the file as well as the state; one that is refused touches
    // neither.
    EXPECT_EQ(stored(scene, "Game.ini").number("Data", "Total Gems"), test.money) << test.name;
    // The comparison counts as 1 or 0: the message appears once when the service is unavailable
    // and otherwise not at all.
    EXPECT_EQ(std::ranges::count(scene.system.messages, "Cloud Services not available."), test.status < 0) << test.name;
  }
}

TEST(SaveFiles, EachUnreadableOneIsKeptBeforeItIsWrittenOver) {
  // The last two savers do not fit the plain signature, one because it returns a result and the
  // other because it takes a choice of keys, so small lambdas wrap them.
  const std::pair<std::string, void (*)(Game&)> writers[] = {
      {"Game.ini", mobile_savegame},
      {"Options.sav", mobile_save_options},
      {"Time.sav", save_gift_time},
      {"RatingTime.ini", save_rating},
      {"consent.ini", save_consent},
      {"kelm_options.sav", options_save},
      {"kelm_db.sav", [](Game& game) { save_db(game); }},
      {"Options.ini", [](Game& game) { save_desktop_options(game, DesktopOptions::all); }},
  };
  Scene scene(RoomId::blank);
  for (const auto& [file, save] : writers) {
    // Has no section, which makes it unreadable to every one of the savers.
    scene.files.contents[file] = "a = letter to nobody";
    save(scene.game());
    EXPECT_EQ(scene.files.contents[file + ".bad"], "a = letter to nobody");
    EXPECT_THAT(scene.files.contents[file], testing::StartsWith("[")) << file;
  }
}

TEST(OptionsFiles, ThePhonesFallsBackKeyByKeyAndIsRewrittenWhole) {
  Scene scene;
  scene.system.machine.language = "ko";
  mobile_load_options(scene.game());
  EXPECT_EQ(scene.state().effect_volume, Volume(2));
  // Without a file the language is English, although the machine reports Korean.
  EXPECT_EQ(scene.state().language, Language::english);

  scene.files.contents["Options.sav"] = "[Options]\nEffect Volume=8\nMusic Volume=0.700000\nLanguage=9\nHat=1\n";
  mobile_load_options(scene.game());
  mobile_save_options(scene.game());
  // The effect volume of 8 and the language 9 are out of range and take their defaults, while 0.7
  // is kept. Hat is dropped and the missing Profile is added, unlike in the progress file, which
  // keeps unknown keys.
  EXPECT_EQ(scene.files.contents["Options.sav"],
            "[Options]\nEffect Volume=0.5\nMusic Volume=0.7\nLanguage=5\nProfile=0\n");
}

TEST(OptionsFiles, EachDesktopMenuTouchesOnlyItsOwnKeys) {
  Scene scene(classic_edition);
  scene.files.contents["Options.ini"] = "[Options]\nMusic Volume=1\nLanguage=2\nProfile=1\nFull Screen=1\n";
  load_desktop_options(scene.game(), DesktopOptions::classic);
  EXPECT_EQ(scene.state().language, Language::german);
  // The file says full screen, but the classic menu does not read that key.
  EXPECT_FALSE(scene.state().is_fullscreen);

  scene.state().language = Language::turkish;
  scene.state().music_volume = Volume(0);
  // Saves the volumes alone, so the Turkish set above must not reach the file, and German comes
  // back after the relaunch.
  save_desktop_options(scene.game(), DesktopOptions::volumes);
  scene.relaunch();
  load_desktop_options(scene.game(), DesktopOptions::all);
  EXPECT_EQ(scene.state().music_volume, Volume(0));
  EXPECT_EQ(scene.state().language, Language::german);
  EXPECT_EQ(scene.state().profile, KeyboardProfile::space_jumps);
  EXPECT_TRUE(scene.state().is_fullscreen);
}

TEST(OptionsFiles, TheConsolesComesBackWithTheLatestLoadOnly) {
  Scene scene(console_edition);
  scene.state().effect_volume = Volume(9);
  scene.state().language = Language::japanese;
  scene.state().vibration = true;
  options_save(scene.game());
  // A second Language key after the saved one: the first must win.
  scene.files.contents["kelm_options.sav"] += "\nLanguage=1\n";

  scene.relaunch();
  options_load(scene.game());
  options_load(scene.game());
  // Taken out of the inbox by hand, since a frame would deal with both answers itself. The first
  // belongs to a load that the second has replaced, so it is refused.
  const std::vector<Answer> answers = scene.game().inbox().take_due();
  EXPECT_FALSE(take_options_answer(scene.game(), answers.at(0)));
  EXPECT_TRUE(take_options_answer(scene.game(), answers.at(1)));
  EXPECT_EQ(scene.state().effect_volume, Volume(9));
  EXPECT_EQ(scene.state().language, Language::japanese);
  EXPECT_TRUE(scene.state().vibration);
}

TEST(UpgradeFile, IsLoadedUnlessTheSecureFileHoldsAMap) {
  // Anything but a map leaves the level 4 of the upgrade file. A map takes its place even if its
  // value is bad: 60 is out of range and gives 0, not 4.
  const std::pair<std::string, int> secure_files_and_levels[] = {
      {"", 4}, {"rubbish", 4}, {"[1]", 4}, {R"({"Current Level3": 6})", 6}, {R"({"Current Level3": 60})", 0}};
  for (const auto& [secure_file, level] : secure_files_and_levels) {
    Scene scene(RoomId::blank, desktop_edition);
    scene.state().upgrade[UpgradeRow::RangeUp].level = 4;
    save_db(scene.game());
    // The empty entry stands for a secure file that does not exist.
    if (!secure_file.empty()) scene.files.contents["kelm_data.dat"] = secure_file;

    scene.relaunch();
    scene.enter(RoomId::blank);
    load_securemap(scene.game());
    scene.enter(RoomId::blank);
    scene.run();
    EXPECT_EQ(scene.state().level_of(UpgradeRow::RangeUp), level) << secure_file;
  }
}

TEST(UpgradeFile, AMissingSectionOrABadValueKeepsTheTablesOwnAndBytesAfterTheTextAreIgnored) {
  Scene scene(RoomId::blank, console_edition);
  scene.state().upgrade[UpgradeRow::ContractOfReaper].level = 1;
  scene.state().upgrade[UpgradeRow::ExtraGem].level = 2;
  // The zero byte is added as a character of its own, because a literal containing it would be cut
  // off there on conversion. Everything behind it, the section for row 4, has to be ignored.
  scene.files.contents["kelm_db.sav"] = std::string("[Upgrade1]\nCurrent Level=40\n[Upgrade3]\nCurrent Level=5\n") +
                                        '\0' + "[Upgrade4]\nCurrent Level=6\n";
  scene.spawn<DbLoad>();
  scene.run(2);
  EXPECT_EQ(scene.state().level_of(UpgradeRow::ContractOfReaper), 1) << "no section for row 7";
  EXPECT_EQ(scene.state().level_of(UpgradeRow::RangeUp), 5);
  EXPECT_EQ(scene.state().level_of(UpgradeRow::FireRate), 0) << "past the end of the text";
  EXPECT_EQ(scene.state().level_of(UpgradeRow::ExtraGem), 2) << "above the row's maximum";
}

TEST(UpgradeFile, IsNeverSavedDuringHardcore) {
  Scene scene(RoomId::blank, console_edition);
  // The save must report failure and write no file at all, not even an empty one.
  scene.state().rogue = true;
  EXPECT_FALSE(save_db(scene.game()));
  EXPECT_FALSE(scene.files.exists("kelm_db.sav"));
}

}  // namespace
}  // namespace tolvane
