#pragma once

#include <array>
#include <string>

#include "frame/state/levels.h"
#include "frame/state/upgrades.h"
#include "frame/state/volume.h"
#include "runtime/content/language.h"

namespace tolvane {

// These numbers are in save files and scripts, and never change.
enum class WeaponKind { dagger = 303, chakram, triple_dagger, axe, twin_axes };
enum class GemKind { none = 0, gem1 = 250, gem2, gem3, gem4, huge };

// Which keys jump and enter doors.
enum class KeyboardProfile { s_jumps, space_jumps, up_jumps };

enum class Consent { unknown = -1, refused, given };

struct Settings {
  Language language = Language::english;
  Volume effect_volume{2};
  Volume music_volume{5};
  KeyboardProfile profile = KeyboardProfile::s_jumps;
  bool is_fullscreen = false;
  bool vibration = false;
  bool gamepad = false;  // one is connected
};

// Chosen in a title menu.
struct Mode {
  bool retro = false;
  bool rogue = false;  // Hardcore
};

// What the hero carries from level to level, as a new install has it.
struct HeroKit {
  int kelm_life = 1;  // deaths that he can still come back from
  int max_life = 1;
  WeaponKind current_weapon = WeaponKind::dagger;
  int current_power = 1;
  bool barrier = false;         // Sphere Barrier: absorbs the next touch
  bool got_protection = false;  // Shield: is lost at a game over in place of everything else
  bool see_secret = false;      // Magic Glasses
  bool speed_up = false;        // Sprint Shoes
  bool got_extra_time = false;  // Gold Watch
  bool bleed = false;
};

// What outlasts a run.
struct Progress {
  int money = 400;
  int coin_collected = 0;
  LevelTable mylevel = mylevel_init();
  BossTable bosslevel = locked_bosses;
  UpgradeTable upgrade = upgrade_DB();
  std::string PlayerName;

  int level_of(UpgradeRow row) const { return upgrade[row].level; }
};

// What every new run controller starts afresh.
struct RunState {
  int world = 1;
  int stage = 1;
  int game_level = 0;  // the row last chosen in the hub
  int boss_index = 0;  // the hub's page: its world less one
  bool pause = false;  // the soft freeze of fades and dialogs: no input, and most monsters stand still

  int minutes = 0;
  int seconds = 0;

  // The three feats of this room, each beside its goal. Gems here are secret blocks.
  int gem_count = 0;
  int total_gems = 0;
  int monster_count = 0;
  int total_monsters = 0;
  int cur_life = 0;
  int cur_max_life = 0;

  bool got_key = false;
  bool chest_key = false;
  bool door_open = false;
  double xspawn = 0;
  double yspawn = 0;
  GemKind world_gem = GemKind::none;  // what this room's secret blocks hold

  int score = 0;
  int enemy_killed = 0;
  bool didnt_die = true;  // since this world began
  int level_finished = 0;
  int second_saved = 0;
  int minute_saved = 0;
  int ach1000gem = 0;  // gems picked up
  bool got_trophy = false;
  bool dark_contract = false;
  bool showing_video = false;

  int level_start_index() const { return boss_index * levels_per_world; }
  RoomId bonus_level_index() const { return bonus_room(boss_index + 1); }
  RoomId shop_level_index() const { return shop_room(boss_index + 1); }
};

// The way of a Hardcore run through one world.
struct RogueRoomOrder {
  std::array<RoomId, 6> random_rooms{};  // the last is never played
  int current_level = 0;                 // how many rooms of the order were entered
  RoomId last_level{};
};

struct ServiceState {
  Consent isGdprConsentGiven = Consent::unknown;
  int ad_count = 0;
  int ad_count_max = 3;
  int rewardvideo_count = 0;  // departures from the hub since the last offer
  int rewardvideo_count_max = 2;
  bool gem_reward = false;  // the video was watched: each kill of this level drops another gem

  bool can_gift = false;
  int rem_hour = 0;
  int rem_minute = 0;
  double rem_second = 0;

  bool did_rate = false;
  int rating_time = 0;
  int max_rating_time = 7;

  // Requests that await their answers.
  int cloud_check_file = 0;
  int save_check_file = 0;
  int saveid = 0;
  int loadid = 0;

  std::string guid_str;
};

// Every game-wide value. The groups are bases so that a field is one name away and a group is reset in one line.
struct GlobalState : Settings, Mode, HeroKit, Progress, RunState, RogueRoomOrder, ServiceState {
  bool intro_seen = false;

  template <class Group>
  void reset() {
    static_cast<Group&>(*this) = Group();
  }
};

}  // namespace tolvane
