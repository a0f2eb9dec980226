#include "scenes/intro/intro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "frame/run/camera.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/font.h"

namespace tolvane {
namespace {

// The view closes one part in so many of its distance to the camera target each frame.
constexpr double view_lag = 24;

constexpr Vec snore_offset{16, -50};
constexpr double line_margin = 8;   // px between a spoken line and the right edge of the picture
constexpr int frames_asleep = 120;  // before the goblin sets out
constexpr int frames_satchel_clinks = 100;
constexpr int frames_to_gather_himself = 60;
constexpr double chase_speed = -4;

// The goblin's horizontal speed through the scene, from the moment it sets out: it sneaks in, freezes, creeps to the
// satchel, freezes again with it in its arms, tiptoes past Kelm, looks back, and runs for the well.
struct GoblinMove {
  int at;
  double hspeed;
};
constexpr std::array<GoblinMove, 7> goblin_moves{{
    {0, -2.4},
    {110, 0},
    {140, -1},
    {370, 0},
    {385, -2},
    {415, -0.4},
    {428, -4},
}};

constexpr double well_reach = 60;  // how far past the well the goblin runs before it turns back to leap
constexpr int frames_goblin_gloats = 120;
constexpr Vec goblin_leap{2.6, -12};
constexpr Vec kelm_leap{-2.8, -10};
constexpr double leap_gravity = 0.5;
constexpr double sinking_depth = 16;  // below the well's rim, where a leaper is gone from sight

// Kelm at the well: how long each thing he does lasts, in frames.
constexpr int frames_before_he_shouts = 30;
constexpr int frames_he_warns = 90;
constexpr int frames_he_wails = 60;
constexpr int frames_he_searches_aloud = 200;  // walking to the well
constexpr int frames_he_searches = 120;        // on, in silence
constexpr int frames_before_genie = 20;
constexpr double search_speed = -1;

constexpr Vec genie_rises_at{80, -72};
constexpr int frames_genie_waits = 120;
constexpr int frames_genie_lingers = 60;

// A line that a moment changes: nullopt leaves it, an empty id empties it.
using LineChange = std::optional<TextId>;
constexpr LineChange emptied = TextId{};

struct TalkMoment {
  int at;
  LineChange genie;
  LineChange kelm;
  bool cues_leap = false;
};
constexpr std::array<TalkMoment, 9> genie_talk{{
    {0, "intro.dont_follow"_text, std::nullopt},
    {200, std::nullopt, emptied},
    {230, emptied, "intro.who_are_you"_text},
    {380, "intro.no_way_out"_text, emptied},
    {560, std::nullopt, emptied},
    {600, std::nullopt, "intro.dot"_text},
    {640, std::nullopt, "intro.dot_dot"_text},
    {680, std::nullopt, "intro.dot_dot_dot"_text},
    {740, std::nullopt, "intro.gold_back"_text, true},
}};
constexpr int frames_before_leap = 120;

}  // namespace

void CameraIntro::room_start() {
  if (auto* camera = world().single<Camera>()) camera->move_to(position());
}

void CameraIntro::end_step() {
  if (auto* camera = world().single<Camera>()) {
    camera->x += std::round((x - camera->x) / view_lag);
    camera->y = y;
  }
}

void IntroKelm::create() {
  sprite = "intro_kelm_asleep"_sprite;
  image_speed = 0.05;
  spawn<ZZz>(position() + snore_offset);
  alarm[0].set(frames_asleep);
}

// The scene has a tune of its own, in place of the world's.
void IntroKelm::room_start() { world().audio().loop("bgm_intro"_sound); }

void IntroKelm::alarm_0() { intro.start(); }

void IntroKelm::alarm_1() {
  hspeed = chase_speed;
  sprite = "rework_kelm_walk_left"_sprite;
  image_speed = 0.2;
}

void IntroKelm::step() {
  intro.advance<GoblinMove>(goblin_moves, [&](const GoblinMove& move) {
    for (IntroGoblin& goblin : world().all<IntroGoblin>()) goblin.hspeed = move.hspeed;
  });
}

void IntroKelm::outside_view_0() {
  if (auto* target = world().first<CameraIntro>()) target->x = 0;
}

void IntroKelm::draw(Canvas& canvas) const {
  // Between the start and the chase he sits up, staring after his gold.
  const bool startled = hspeed == 0 && (world().exists<IntroWtf>() || alarm[1].running());
  if (!startled) return draw_self(canvas);
  canvas.draw_sprite("intro_kelm_startled"_sprite, 0, position());
}

void ZZz::create() {
  sprite = "intro_zzz"_sprite;
  image_speed = 0.05;
  depth = depths::effect;
}

void ZZz::destroy() { spawn<IntroWtf>(position()); }

void IntroGoblin::create() {
  sprite = "intro_goblin_walk_left"_sprite;
  depth = depths::monster;
}

void IntroGoblin::step() {
  image_speed = std::abs(hspeed) * 0.08;
  if (hspeed == 0) image_index = 0;
  const IntroWell* well = world().first<IntroWell>();
  if (!well || !(well->x > x + well_reach)) return;
  for (Instance& kelm : world().all<IntroKelm>()) kelm.become<KelmIntroJump>();
  become<IntroGoblinJump>();
}

void IntroSatchel::create() {
  sprite = "intro_satchel"_sprite;
  depth = depths::pickup;
}

void IntroSatchel::collisions() { touch(&IntroSatchel::collision_IntroGoblin); }

void IntroSatchel::collision_IntroGoblin(IntroGoblin&) { become<IntroSatchelGob>(); }

void IntroSatchelGob::create() {
  sprite = "intro_satchel_carried"_sprite;
  depth = depths::pickup;
  alarm[0].set(frames_satchel_clinks);
  play("intro_snatch"_sound);
}

void IntroSatchelGob::alarm_0() {
  for (Instance& snore : world().all<ZZz>()) snore.remove();
}

void IntroSatchelGob::step() {
  if (const Instance* goblin = world().first<IntroGoblin>()) return move_to(goblin->position());
  if (const Instance* goblin = world().first<IntroGoblinJump>()) move_to(goblin->position());
}

void IntroWtf::create() {
  sprite = "intro_wtf"_sprite;
  image_speed = 0.4;
  depth = depths::effect;
  play("intro_startle"_sound);
}

void IntroWtf::animation_end() {
  for (Instance& kelm : world().all<IntroKelm>()) kelm.alarm[1].set(frames_to_gather_himself);
  remove();
}

void IntroGoblinJump::create() {
  sprite = "intro_goblin_gloat"_sprite;
  image_speed = 0.1;
  depth = depths::monster;
  hspeed = 0;
  alarm[0].set(frames_goblin_gloats);
}

void IntroGoblinJump::alarm_0() {
  set_velocity(goblin_leap);
  gravity = leap_gravity;
  sprite = "intro_goblin_leap"_sprite;
  image_speed = 0.25;
  play("intro_leap"_sound);
}

void IntroGoblinJump::step() {
  if (gravity > 0) image_index = vspeed < 0 ? 0 : 1;
}

void IntroGoblinJump::collisions() { touch(&IntroGoblinJump::collision_IntroWell); }

void IntroGoblinJump::collision_IntroWell(IntroWell& well) {
  if (!(y - sinking_depth > well.y)) return;
  play("intro_splash"_sound);
  world().remove_every(kind_of<IntroSatchelGob>);
  remove();
}

void IntroSpeaker::draw(Canvas& canvas) const {
  draw_self(canvas);
  // A long line beside a speaker near the right edge would run out of the picture: it moves in just far enough.
  Vec at = position() + line_offset;
  at.x = std::min(at.x, canvas.view().right - line_margin - text_size(text, fonts::upgrade3).x);
  canvas.draw_text(at, text, {.font = fonts::upgrade3, .colour = colours::black});
}

void KelmIntroJump::create() {
  sprite = "rework_kelm_stand_left"_sprite;
  image_speed = 0.2;
  hspeed = 0;
  alarm[0].set(frames_before_he_shouts);
}

void KelmIntroJump::alarm_0() {
  text = tr("intro.think_about_it"_text);
  alarm[1].set(frames_he_warns);
}

void KelmIntroJump::alarm_1() {
  text = tr("intro.my_gold"_text);
  alarm[2].set(frames_he_wails);
}

void KelmIntroJump::alarm_2() {
  hspeed = search_speed;
  alarm[3].set(frames_he_searches_aloud);
}

void KelmIntroJump::alarm_3() {
  text.clear();
  alarm[4].set(frames_he_searches);
}

void KelmIntroJump::alarm_4() {
  hspeed = 0;
  if (auto* well = world().first<IntroWell>()) well->alarm[0].set(frames_before_genie);
  text = tr("intro.what"_text);
}

void KelmIntroJump::alarm_5() {
  set_velocity(kelm_leap);
  gravity = leap_gravity;
  play("jump_new"_sound);
}

void KelmIntroJump::step() {
  if (gravity > 0) {
    sprite = vspeed < 0 ? "rework_kelm_jump_left"_sprite : "rework_kelm_fall_left"_sprite;
  } else {
    sprite = hspeed != 0 ? "rework_kelm_walk_left"_sprite : "rework_kelm_stand_left"_sprite;
    image_speed = hspeed != 0 ? 0.1 : 0.2;
  }
}

void KelmIntroJump::collisions() { touch(&KelmIntroJump::collision_IntroWell); }

void KelmIntroJump::collision_IntroWell(IntroWell& well) {
  if (!(y - sinking_depth > well.y)) return;
  play("intro_splash"_sound);
  for (Instance& genie : world().all<IntroGenie>()) genie.alarm[1].set(frames_genie_lingers);
  remove();
}

void IntroWell::create() {
  sprite = "intro_well"_sprite;
  image_speed = 0.1;
  depth = depths::object;
}

void IntroWell::alarm_0() { spawn<IntroGenieAppear>(position() + genie_rises_at); }

void IntroGenieAppear::create() {
  sprite = "intro_genie_rise"_sprite;
  image_speed = 0.1;
  depth = depths::effect;
  play("intro_genie_rise"_sound);
}

void IntroGenieAppear::animation_end() { become<IntroGenie>(); }

void IntroGenie::create() {
  sprite = "intro_genie"_sprite;
  image_speed = 0.1;
  depth = depths::effect;
  alarm[0].set(frames_genie_waits);
}

void IntroGenie::step() {
  talk.advance<TalkMoment>(genie_talk, [&](const TalkMoment& moment) {
    if (moment.genie) text = tr(*moment.genie);
    for (KelmIntroJump& kelm : world().all<KelmIntroJump>()) {
      if (moment.kelm) kelm.text = tr(*moment.kelm);
      if (moment.cues_leap) kelm.alarm[5].set(frames_before_leap);
    }
  });
}

// The warning stays in the air until the genie goes.
void IntroGenie::alarm_1() { become<GenieDissapear>(); }

void GenieDissapear::create() {
  sprite = "intro_genie_vanish"_sprite;
  image_index = 0;
  image_speed = 0.2;
  depth = depths::effect;
  text = tr("intro.greedy"_text);
  play("intro_genie_vanish"_sound);
}

void GenieDissapear::destroy() { spawn<FadeInStage>(position()).room_index = level_room(1, 1, 1); }

}  // namespace tolvane
