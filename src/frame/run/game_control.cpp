/*
 * Carries a run from room to room: it resets the run's state when created, then gives each room
 * its music, its clock and fresh counts. Alarms drive what follows, with tick counting the time
 * down and, once it has run out, drop_knives raining knives until the next room starts. The clock
 * and the counts live in the shared game state, where the HUD reads them. Each step also culls
 * what lies far from the view and listens for pause.
 */
#include "frame/run/game_control.h"

#include <algorithm>
#include <utility>

#include "frame/contracts.h"
#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

struct WorldMusic {
  SoundId level;
  SoundId boss;
};
constexpr WorldMusic world_music[world_count] = {
    {"bgm_world1"_sound, "bgm_boss1"_sound},
    {"bgm_world2"_sound, "bgm_boss2"_sound},
    {"bgm_world3"_sound, "bgm_boss3"_sound},
    {"bgm_world4"_sound, "bgm_boss4"_sound},
};
constexpr SoundId ticking = "bgm_tictac"_sound;

// Extra minutes on the timer, for each six rows of the hub.
constexpr int band_bonus[level_count / 6] = {1, 1, 2, 1, 2, 2, 2, 1, 1, 2, 2, 2};
// The seconds that the timer starts with, by Extra Time level; any level also adds a minute.
constexpr int start_seconds[] = {59, 20, 40, 59};
constexpr int hurry_seconds = 10;

constexpr int first_knife_delay = 20;
constexpr int knife_period = 90;
constexpr double knife_height = -48;

constexpr double cull_margin = 64;
constexpr ObjectKind culled_kinds[] = {"Candlelight"_kind, "Torch"_kind,  "Vase"_kind,
                                       kind_of<Dust>,      "Spikes"_kind, "Key"_kind};
// Not yet monsters, but counted with them.
constexpr ObjectKind sleeper_kinds[] = {"BookIdle"_kind, "GhostIdle"_kind};

bool is_timed(RoomId room) {
  return room != RoomId::start && room != RoomId::gameover && !is_shop_room(room) && !is_boss_room(room) &&
         !is_bonus_room(room);
}

}  // namespace

void GameControl::create() {
  persistent = true;
  state().reset<RunState>();
  if (state().rogue) state().upgrade = upgrade_DB();
  // On the phone the kit, hearts and money are left as they stand. Elsewhere a run starts bare,
  // and a MaximumLife level of 2 gives three hearts.
  if (!game().edition().is_phone()) {
    state().reset<HeroKit>();
    state().kelm_life = state().max_life = 1 + state().level_of(UpgradeRow::MaximumLife);
    state().money = 0;
  }

  current_music = world_music[0].level;
  play_music();
  world().reseed_from_clock();
  if (auto* phone = world().single<PhoneServices>()) phone->run_began();
}

void GameControl::room_start() {
  const RoomId room = game().room_id();
  state().gem_count = state().monster_count = 0;
  state().door_open = false;
  alarm[totals_timer].set(frames_per_second);
  // Lasts a second longer than the totals timer, so that sleeping monsters are not culled before
  // they have been counted.
  alarm[sleepers_grace].set(2 * frames_per_second);
  count_coins_and_open_bosses();
  end_knife_rain();

  // Worlds count from 1 and the table from 0.
  const WorldMusic& music = world_music[state().world - 1];
  current_music = room == boss_room(state().world) ? music.boss : music.level;
  play_music();

  if (room != RoomId::start) {
    // The exchange lowers the flag as it reads it, so one request gives one fade.
    set_level_timer();
  } else if (std::exchange(spawn_fadeout, false)) {
    spawn<Fadeout>();
  }
}

void GameControl::count_coins_and_open_bosses() {
  if (game().room_id() == RoomId::start) {
    // Summed afresh from the levels on each visit to the hub, so no coin is counted twice.
    state().coin_collected = 0;
    for (const LevelRow& level : state().mylevel) state().coin_collected += level.level_coins;
  }
  for (BossRow& boss : state().bosslevel) {
    // Only locked bosses change, and having exactly the coins needed is enough.
    if (boss.boss_state == BossState::locked && boss.coins_needed <= state().coin_collected) {
      boss.boss_state = BossState::open;
    }
  }
}

void GameControl::play_music() {
  // Lets a tune play on through rooms that share it, where looping it again would start it over.
  if (!world().audio().is_playing(current_music)) world().audio().loop(current_music);
}

void GameControl::set_level_timer() {
  const int extra_time = std::min(state().level_of(UpgradeRow::ExtraTime), 3);
  // Game level 13 falls in band 2, worth 2 minutes. Outside retro that makes 3, and Extra Time
  // level 2 adds one more and starts the seconds at 40, for 4:40 in all. Levels above 3 count as
  // 3.
  state().minutes = band_bonus[state().game_level / 6] + (state().retro ? 0 : 1) + (extra_time > 0 ? 1 : 0);
  state().seconds = start_seconds[extra_time];
  restart_tick();
}

void GameControl::tick() {
  if (!is_timed(game().room_id())) return;
  int &minutes = state().minutes, &seconds = state().seconds;
  --seconds;

  Audio& audio = world().audio();
  const bool hurry = minutes <= 0 && seconds <= hurry_seconds;
  // Acts only when the wanted tune and the playing one differ, so the ticking starts once, and
  // stops again if an extra minute lifts the hurry.
  if (hurry != audio.is_playing(ticking) && !claimed(Claim::music)) audio.loop(hurry ? ticking : current_music);

  if (minutes <= 0 && seconds <= 0) {
    seconds = 0;
    // The first time out spends the extra time and sets the clock to 1:00. Without it the return
    // skips restart_tick, and the clock stays at zero.
    if (!std::exchange(state().got_extra_time, false)) return run_out_of_time();
    minutes = 1;
  } else if (seconds < 0) {
    // From 2:00 the seconds fall to -1, which becomes 1:59.
    seconds = 59;
    --minutes;
  }
  restart_tick();
}

void GameControl::run_out_of_time() {
  knifefall = true;
  alarm[knife_timer].set(first_knife_delay);
  services().steam.unlock("ach_notime");
  services().xbox.send_event("IngameProgress", state().guid_str, {0, 0, 0, 1, 0, 0, 0, 0, 0});
}

void GameControl::drop_knives() {
  // An alarm still running when the rain was ended finds the flag down and does not set itself
  // again.
  if (!knifefall) return;
  alarm[knife_timer].set(knife_period);
  const int width = static_cast<int>(world().room_size().x);
  // Wider rooms get more knives at a time: one up to 1080, two up to 2048, three beyond.
  for (int knives = width <= 1080 ? 1 : width <= 2048 ? 2 : 3; knives > 0; --knives) {
    world().spawn("FallingKnife"_kind, {1.0 * random().whole(0, width), knife_height});
  }
}

void GameControl::end_knife_rain() {
  knifefall = false;
  world().remove_every("FallingKnife"_kind);
}

void GameControl::take_totals() {
  state().total_gems = world().count("Secretgem"_kind);
  state().total_monsters = world().count("Enemy"_kind);
  for (ObjectKind sleeper : sleeper_kinds) state().total_monsters += world().count(sleeper);
  state().cur_life = state().cur_max_life = state().kelm_life;
}

void GameControl::begin_step() {
  // The margin wakes things 64 outside the view, before they can be seen.
  const Box near_view = world().view().grown(cull_margin);
  for (ObjectKind kind : culled_kinds) world().cull(kind, near_view);
  if (!alarm[sleepers_grace].running()) {
    for (ObjectKind sleeper : sleeper_kinds) world().cull(sleeper, near_view);
  }
  world().wake_culled(near_view);
}

void GameControl::key_pressed(KeyCode key) {
  if (key == KeyCode::f2) game().system().save_screenshot();
}

void GameControl::step() {
  if (std::exchange(was_shop, false)) {
    spawn_unless_present<Fadeout>();
    // tick does not rearm itself in an untimed room such as a shop, so the clock has to be set
    // going again.
    restart_tick();
  }
  // No pause in the hub, nor while a fade hands the room over, Kelm lies dead, or a screen or a question answers
  // Escape and Start itself.
  const bool pause_key = input().pressed(KeyCode::escape) || input().pressed(PadButton::start);
  if (pause_key && game().room_id() != RoomId::start && !claimed(Claim::pause_keys)) {
    world().spawn(game().edition().pause_menu);
  }
}

void GameControl::view_moved() {
  // Once on, the parallax stays on, even back in the first world.
  show_parallax = show_parallax || state().world != 1;
  const Vec view = world().view().corner();
  world().move_layer(0, {view.x * (show_parallax ? 0.8 : 0.125), view.y});
  if (!show_parallax) return;

  if (state().world == 4) {
    for (int layer : {1, 2, 3}) world().move_layer(layer, {view.x / (2 + 2 * layer), 0});
  } else {
    // With the view at x 1000, layer 1 goes to 500 and layer 2 to 250.
    for (int layer : {1, 2}) world().move_layer(layer, {view.x / (2 * layer), view.y});
  }
}

void uncover_next_room(Game& game) { game.uncover_next_room(); }

}  // namespace tolvane
