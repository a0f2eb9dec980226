/*
 * Runs a mummy that alternates between walking and throwing, and the bandage it throws. A single
 * alarm drives both phases: each time it runs out, the phase flips and the next wait is set. The
 * pace and the sprite both follow from that phase.
 */
#include "monsters/walkers/mummy.h"

#include "frame/effects/dust.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr MonsterTraits mummy{
    .name = "Mummy Jr.",
    .hit_points = {.normal = 5, .retro = 9},
    .sounds = voices::scorpion,
    .sprite = "mummy"_sprite,
    .drops = {Drop{2, {GemKind::gem2}}},
    .death_sprite = "mummy_dead"_sprite,
};
constexpr Gait mummy_gait{.at_wall = AtWall::turn, .ledge_margin = 0};
constexpr double pace_per_walk_frame = 1.0 / 8;

constexpr int frames_to_first_throw = 120;
constexpr int throw_frames = 30;
constexpr FrameRange between_throws{150, 240};
constexpr double arm_length = 20;

constexpr double bandage_speed = 2;
// At 2 px a frame, this carries it 180 px.
constexpr int bandage_frames = 90;
constexpr int last_puffs = 12;
constexpr Colour lint_colours[] = {colours::white, colours::grey, colours::silver};

}  // namespace

Mummy::Mummy() : Walker(mummy, mummy_gait) {}

void Mummy::create() {
  Walker::create();
  start_at_any_frame();
  alarm[throw_timer].set(frames_to_first_throw);
}

void Mummy::alarm_0() {
  // Flipped first, so the branch sets up the phase now beginning: 30 frames of throwing, or 150 to
  // 240 of walking.
  throwing_ = !throwing_;
  if (throwing_) {
    spawn<Bandage>({x + facing * arm_length, y}).hspeed = facing * bandage_speed;
    alarm[throw_timer].set(throw_frames);
  } else {
    set_alarm(throw_timer, between_throws);
  }
}

// The pace grows with the animation frame: none on frame 0, half a pixel on frame 4. That makes
// the lurch.
void Mummy::set_pace() { hspd = throwing_ ? 0 : facing * image_index * pace_per_walk_frame; }

void Mummy::draw(Canvas& canvas) const { draw_facing(canvas, throwing_ ? "mummy_atk"_sprite : sprite, position()); }

void Bandage::create() {
  sprite = "bandage"_sprite;
  depth = depths::missile;
  image_speed = 0.5;
  alarm[life_timer].set(bandage_frames);
}

void Bandage::step() {
  if (random().chance(5, 6)) shed_lint(position());
}

void Bandage::destroy() {
  for (int puffs = 0; puffs < last_puffs; ++puffs) shed_lint(position() + random().jitter(6, 4));
}

void Bandage::shed_lint(Vec at) { small_puff(world(), at, lint_colours).image_speed = 1; }

}  // namespace tolvane
