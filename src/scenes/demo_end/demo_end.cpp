/*
 * Dresses the figures of a closing picture: each gets its sprite, pace and depth in create(), and
 * only PlayerAlphaend does more, bringing up the thanks after 120 frames.
 */
#include "scenes/demo_end/demo_end.h"

#include "frame/speech/speech_boxes.h"

namespace tolvane {
namespace {

constexpr int frames_before_thanks = 120;
constexpr Vec thanks_at{512, 240};
constexpr double slime_step_aside = 200;  // px to the left of where the room puts it

}  // namespace

void PlayerTry::create() {
  sprite = "rework_kelm_stand_left"_sprite;
  image_speed = 0.2;
  depth = depths::hero;
}

void PlayerAlphaend::create() {
  sprite = "demo_end_kelm"_sprite;
  image_speed = 0.2;
  depth = depths::hero;
  alarm[0].set(frames_before_thanks);
}

void PlayerAlphaend::alarm_0() { spawn<TextboxAlphaend>(thanks_at); }

void SlimeBossAlphaend::create() {
  sprite = "demo_end_slime_king"_sprite;
  image_speed = 0.1;
  depth = depths::monster;
  // Counted from the placed spot, so moving him in the room still moves him here.
  x -= slime_step_aside;
}

}  // namespace tolvane
