/*
 * Makes two hoppers that throw flames to both sides once a hop. `jump_frame` picks the picture
 * from `vspd`, and `strike_pose` asks it again to time the throw, so flames leave when the
 * throwing picture is first due. `did_shot_` ties the two together: the throw sets it, which also
 * ends the hold on that picture, and it clears once she is no longer jumping.
 */
#include "monsters/hoppers/candle_girls.h"

#include "monsters/hoppers/flames.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr FrameRange between_hops{160, 200};
constexpr FrameRange between_angry_hops{120, 160};
constexpr double arm_length = 16;
constexpr double throw_earshot = 812;
constexpr int throwing_frame = 2;

constexpr MonsterTraits dolores{
    .name = "Dolores",
    .hit_points = {.normal = 6, .retro = 10},
    .sounds = voices::slime,
    .sprite = "candle_girl"_sprite,
    .drops = {Drop{2, {gem2, gem3}}},
    .death_sprite = "candle_girl_dead"_sprite,
};
constexpr HopTraits dolores_hops{1.2, "candle_girl_jump"_sprite, between_hops, between_angry_hops};

constexpr MonsterTraits mourning_dolores{
    .name = "Dolores",
    .hit_points = {.normal = 7, .retro = 12},
    .sounds = voices::slime,
    .sprite = "candle_girl_adv"_sprite,
    .drops = {Drop{2, {gem2, gem3}}},
    .death_sprite = "candle_girl_adv_dead"_sprite,
};
constexpr HopTraits mourning_hops{1.5, "candle_girl_adv_jump"_sprite, between_hops, between_angry_hops};

constexpr int slowest_throw = 2;  // px per frame
constexpr int fastest_throw = 4;
constexpr int green_flames_a_side = 2;

}  // namespace

// A `vspd` of -7 gives no frame, -5 gives 0, -1 gives 1, 1 gives 2 until the throw, and 4 gives 3.
std::optional<double> FlameThrower::jump_frame() const {
  if (above(vspd, 3)) return 3;
  // After the throw the frame runs on, until she falls faster.
  if (above(vspd, 0)) return did_shot_ ? std::nullopt : std::optional<double>(throwing_frame);
  if (below(vspd, -6)) return std::nullopt;
  return above(vspd, -3) ? 1 : 0;
}

void FlameThrower::strike_pose() {
  TimedHopper::strike_pose();
  if (!jumping()) {
    did_shot_ = false;
  } else if (!did_shot_ && jump_frame() == throwing_frame) {
    // Several frames of one hop fall in the throwing range, and this flag keeps the later ones
    // from throwing again.
    did_shot_ = true;
    for (int side : {face_left, face_right}) throw_flames({x + side * arm_length, y}, side);
    // Earshot decides the sound alone; the flames fly wherever the hero is.
    if (hero_in_earshot(throw_earshot)) play("hurt"_sound);
  }
}

CandleGirl::CandleGirl() : FlameThrower(dolores, dolores_hops) {}

void CandleGirl::throw_flames(Vec from, int side) { spawn<CandleGirlFire>(from).hspeed = side * slowest_throw; }

CandleGirlAdv::CandleGirlAdv() : FlameThrower(mourning_dolores, mourning_hops) {}

void CandleGirlAdv::throw_flames(Vec from, int side) {
  for (int thrown = 0; thrown < green_flames_a_side; ++thrown) {
    // Drawn anew for each flame, so two from the same hand can part: 2, 3 or 4 px per frame.
    const int speed = random().whole(slowest_throw, fastest_throw);
    spawn<CandleGirlAdvFire>(from).hspeed = side * speed;
  }
}

}  // namespace tolvane
