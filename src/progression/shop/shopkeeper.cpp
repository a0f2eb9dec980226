/*
 * Animates the floating Reaper, lets the shopkeeper draw Kelm's belongings at the view's corner,
 * and handles the way out. The float has no path of its own: an alarm turns vspeed round and
 * rearms itself. The way out is a sign to press on a phone and a door elsewhere, settled when the
 * room starts.
 */
#include "progression/shop/shopkeeper.h"

#include "frame/fades/return_to_hub.h"
#include "frame/run/game_control.h"
#include "hero/doors/doors.h"
#include "progression/hub/status_panel.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr double reaper_animation_speed = 0.05;
constexpr double bob_speed = 0.4;  // pixels a frame
constexpr int first_rise = 30;     // frames: 12 pixels up from where he was placed
constexpr int later_swings = 50;   // frames: 20 pixels, down and up again

constexpr Vec double_offset{14, -24};
constexpr double double_scale = 1.5;
constexpr double double_angle = 1;
constexpr double double_alpha = 0.3;

}  // namespace

void FloatingReaper::create() {
  sprite = "reaper"_sprite;
  depth = depths::wall_decoration - 1;
  image_speed = reaper_animation_speed;
  vspeed = -bob_speed;
  alarm[turn_timer].set(first_rise);
}

void FloatingReaper::alarm_0() {
  vspeed = -vspeed;
  // The longer swings carry him from 12 pixels above his place to 8 below it and back.
  alarm[turn_timer].set(later_swings);
}

void FloatingReaper::draw(Canvas& canvas) const {
  draw_self(canvas);
  const int frames = frame_count();
  // The double lags one frame, wrapping round: of 4 frames, at frame 0 it shows (0 + 4 - 1) % 4 =
  // 3. With no frames the test avoids a division by zero.
  const double behind = frames > 0 ? static_cast<int>(image_index + frames - 1) % frames : 0;
  canvas.draw_sprite(sprite, behind, position() + double_offset,
                     {.scale = {double_scale, double_scale}, .angle = double_angle, .alpha = double_alpha});
}

void ReaperShopkeeper::draw_end(Canvas& canvas) const { draw_hero_status(canvas, state(), canvas.view().corner()); }

std::optional<Light> ReaperShopkeeper::light() const { return Light{position()}; }

void ExitShop::create() {
  sprite = "exit_shop"_sprite;
  depth = depths::hud;
  image_speed = 0;
  image_index = static_cast<int>(state().language);
}

void ExitShop::room_start() {
  if (game().edition().is_phone()) return;
  for (StartDoor& way_in : world().every<StartDoor>()) {
    world().spawn<DoorLast>(way_in.position());
    way_in.remove();
  }
  remove();
}

void ExitShop::mouse_pressed() {
  // A second press during the fade does nothing.
  if (world().exists<FadeInToStart>()) return;
  spawn<FadeInToStart>();
  if (auto* control = game().single<GameControl>()) control->spawn_fadeout = true;
  play("click"_sound);
}

}  // namespace tolvane
