/*
 * Lays virtual keys over the phone's screen, so that a touch reaches the rest of the game as an
 * ordinary key. On the phone, create registers the areas, steer reads the same keys back to move
 * the highlights, and draw_gui paints the buttons with them. Looking up and down is the exception,
 * taken straight from the pointer. On other editions the work falls through to HudBase.
 */
#include "frame/hud/touch_hud.h"

#include "frame/contracts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

// On the GUI layer. The area that takes a touch is roomier than the picture.
struct TouchButton {
  KeyCode key;
  Box area;
  SpriteId sprite;
  Vec at;
};
constexpr TouchButton left_button{KeyCode::left, Box::at({0, 432}, {138, 144}), "touchLeft"_sprite, {32, 460}};
constexpr TouchButton right_button{KeyCode::right, Box::at({145, 432}, {164, 144}), "touchRight"_sprite, {160, 460}};
// Attack ends at x 880 and jump begins at 881, so one touch cannot press both.
constexpr TouchButton attack_button{KeyCode::a, Box::at({752, 450}, {128, 144}), "touchAttack"_sprite, {768, 460}};
constexpr TouchButton jump_button{KeyCode::s, Box::at({881, 440}, {138, 128}), "touchJump"_sprite, {896, 440}};
constexpr TouchButton up_button{KeyCode::up, Box::at({96, 362}, {96, 96}), "touchUp"_sprite, {96, 362}};
constexpr TouchButton pause_button{KeyCode::escape, Box::at({958, 2}, {64, 64}), "touchPause"_sprite, {958, 2}};

constexpr int resting_frame = 0;
constexpr int lit_frame = 1;
constexpr double resting_opacity = 0.6;
constexpr double opacity_over_words = 0.15;  // the Reaper's frame lies under the buttons
constexpr double pause_opacity = 0.5;

// Opacity a frame.
constexpr double follow_rate = 0.04;
constexpr double flash_rate = 0.08;
constexpr double pulse_rate = 0.05;
constexpr int flash_peak_frames = 10;

// From the view's corner.
constexpr Box look_up_band{0, 160, 160, 350};
constexpr Box look_down_band{874, 160, 1024, 350};

}  // namespace

std::array<Box, 4> resting_thumb_areas() {
  return {left_button.area, right_button.area, attack_button.area, jump_button.area};
}

// A full change takes 25 frames. A button let go early fades from the brightness it had reached.
void TouchHud::Highlight::follow(bool held) { alpha = approach(alpha, held ? 1 : 0, follow_rate); }

void TouchHud::Highlight::flash(bool pressed) {
  // The exact comparison relies on approach landing on its goal. A press lasts one frame, so
  // rising carries it on: about 13 frames up, ten calls at the peak, then down. A new press on the
  // way down turns it up again.
  if (rising && alpha == 1 && ++frames_at_peak >= flash_peak_frames) {
    rising = false;
    frames_at_peak = 0;
  }
  rising = rising || pressed;
  alpha = approach(alpha, rising ? 1 : 0, flash_rate);
}

void TouchHud::Highlight::pulse() {
  const double goal = rising ? 1 : 0;
  alpha = approach(alpha, goal, pulse_rate);
  // Turns round at either end, 20 frames apart, for as long as it is called.
  if (alpha == goal) rising = !rising;
}

void TouchHud::create() {
  HudBase::create();
  if (!game().edition().is_phone()) return;
  for (const TouchButton& button : {left_button, right_button, attack_button, jump_button, up_button, pause_button}) {
    world().input().add_virtual_key(button.area, button.key);
  }
}

void TouchHud::steer(Hero& kelm) {
  if (!game().edition().is_phone()) return HudBase::steer(kelm);
  look_by_touch(kelm);
  left.follow(input().held(left_button.key));
  right.follow(input().held(right_button.key));
  attack.flash(input().pressed(attack_button.key));
  jump.flash(input().pressed(jump_button.key));
  if (kelm.can_complete) up.pulse();
}

// A look lasts for as long as the finger stays down, wherever it slides.
void TouchHud::look_by_touch(Hero& kelm) const {
  const bool held = input().pointer_held();
  // The old value keeps a look going after the finger leaves the band, and lifting the finger ends
  // it. Sliding from one band into the other sets both flags, and Camera::end_step then favours
  // down.
  kelm.look_up = held && (kelm.look_up || look_up_band.contains(input().pointer_in_view()));
  kelm.look_down = held && (kelm.look_down || look_down_band.contains(input().pointer_in_view()));
}

void TouchHud::draw_gui(Canvas& canvas) const {
  // Asks for hero() and not shown_hero(), so the buttons are gone while a pause menu holds Kelm
  // still, though the feats may stay.
  if (hero() && game().edition().is_phone()) draw_buttons(canvas, *hero());
  HudBase::draw_gui(canvas);
}

void TouchHud::draw_buttons(Canvas& canvas, const Hero& kelm) const {
  const double opacity = world().exists("ReaperTalk"_kind) ? opacity_over_words : resting_opacity;
  const auto draw_button = [&](const TouchButton& button, double highlight) {
    canvas.draw_sprite(button.sprite, resting_frame, button.at, {.alpha = opacity});
    // The lit picture lies over the resting one at its own opacity, so a highlight of 0 leaves
    // just the resting button.
    canvas.draw_sprite(button.sprite, lit_frame, button.at, {.alpha = highlight});
  };
  draw_button(left_button, left.alpha);
  draw_button(right_button, right.alpha);
  draw_button(attack_button, attack.alpha);
  draw_button(jump_button, jump.alpha);
  if (kelm.can_complete) draw_button(up_button, up.alpha);
  if (!is_boss_room(game().room_id())) {
    canvas.draw_sprite(pause_button.sprite, lit_frame, pause_button.at, {.alpha = pause_opacity});
  }
}

void HudPick::create() {
  // The other HUD goes first, or both would draw the same status over each other.
  world().remove_every(kind_of<Hud>);
  become<TouchHud>();
}

void TouchControls::draw(Canvas& canvas) const {
  const Vec corner = canvas.view().corner();
  canvas.draw_sprite("touch_left"_sprite, 0, corner + Vec{32, 672});
  canvas.draw_sprite("touch_right"_sprite, 0, corner + Vec{104, 672});
  canvas.draw_sprite("touch_attack"_sprite, 0, corner + Vec{800, 640});
  canvas.draw_sprite("touch_jump"_sprite, 0, corner + Vec{896, 672});
}

}  // namespace tolvane
