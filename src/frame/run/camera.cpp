/*
 * Moves what the player sees in two separate ways. Camera shifts its own position at the end of a
 * step, easing after the hero or jittering, while ScreenShake moves the view directly around a
 * resting place. Alarms end both kinds of shaking.
 */
#include "frame/run/camera.h"

#include <cmath>

#include "frame/contracts.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

// The camera closes one part in so many of its distance each frame.
constexpr double sideways_lag = 20;
constexpr double vertical_lag = 12;
constexpr double looking_lag = 20;
constexpr double look_distance = 200;
constexpr int jitter = 4;

constexpr int usual_shake_frames = 30;
constexpr int rumble_frames = 15;

}  // namespace

void Camera::shake_for(int frames) {
  target = CameraTarget::shake;
  alarm[shake_timer].set(frames);
}

void Camera::room_start() {
  if (!state().retro) {
    target = CameraTarget::show_player;
    alarm[shake_timer].set(frames_per_second);
  }
  // Jumps straight to the hero, since the persistent camera would otherwise glide over from where
  // it stood in the last room.
  if (hero()) move_to(hero()->position());
}

void Camera::end_step() {
  if (target == CameraTarget::shake) return move_to(position() + random().jitter(jitter, jitter));

  const Hero* kelm = hero();
  if (!kelm) return;
  const double look = kelm->look_down ? look_distance : kelm->look_up ? -look_distance : 0;
  // Rounding keeps the steps whole: 100 away moves 5, and 9 away moves 0, so the camera comes to
  // rest a little short of him.
  x += std::round((kelm->x - x) / sideways_lag);
  y += std::round((kelm->y + look - y) / (look == 0 ? vertical_lag : looking_lag));
}

void ScreenShake::create() {
  set_shake_duration(usual_shake_frames);
  if (!state().vibration) return;
  const double left = random().real(0.4, 0.8);
  game().system().rumble(left, random().real(0.4, 0.8));
  alarm[rumble_timer].set(rumble_frames);
}

Vec ScreenShake::resting_view() const { return {0, state().world == 3 ? 0.0 : state().world == 4 ? 96.0 : 196.0}; }

void ScreenShake::step() {
  const Vec offset{random().real(-shake_size, shake_size), random().real(-shake_size, shake_size)};
  world().move_view(resting_view() + offset);
}

void ScreenShake::alarm_0() {
  world().move_view(resting_view());
  remove();
}

void ScreenShake::stop_rumble() {
  if (state().vibration) game().system().rumble(0, 0);
}

bool ScreenShake::starts_ending() const { return state().world == world_count; }

void ScreenShake::destroy() {
  // A shake may be set shorter than the 15 frames of rumble, so the motors are stopped here as
  // well as by their alarm.
  stop_rumble();
  if (starts_ending()) world().spawn("EndgameFadeout"_kind);
}

}  // namespace tolvane
