/*
 * Steers a hand over the hub's buttons and turns the confirm key into a pointer press. Each frame
 * it reads one direction, picks the next button with `hop`, and lets the drawn position trail
 * after `target`. Presses go to `target` and not to where the hand is drawn, so a quick confirm
 * still hits the chosen button.
 */
#include "progression/hub/hub_pointer.h"

#include <cmath>
#include <limits>

#include "frame/run/control_input.h"
#include "progression/hub/hub_layout.h"
#include "progression/hub/level_select.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int first_repeat_delay = 18;
constexpr int repeat_period = 8;
constexpr int press_frames = 8;
constexpr double glide = 0.35;  // of the way left, each frame
constexpr double least_hop = 41;
constexpr double sideways_penalty = 2;   // a button that is out of line counts as this much further away
constexpr Vec fingertip_offset{14, 12};  // clear of a cell's number

}  // namespace

void HubPointer::create() {
  if (game().edition().is_phone()) return remove();
  depth = depths::hud;
  // A level from another world falls outside this page's range, and the hand then starts on the
  // first cell.
  const int last_played = state().game_level - state().level_start_index();
  target = hub_layout::cell(last_played >= 0 && last_played < levels_per_world ? last_played : 0).centre();
  move_to(target);
}

void HubPointer::step() {
  move_to(position() + (target - position()) * glide);
  if (paused()) return;

  const Vec way = way_held();
  // A new direction hops at once and then waits 18 frames; held on, it hops every 8. `last_way`
  // must be updated after this, or no change would be seen.
  if (way != Vec{} && (way != last_way || !alarm[repeat_timer].running())) {
    hop(way);
    alarm[repeat_timer].set(way == last_way ? repeat_period : first_repeat_delay);
  }
  last_way = way;

  if (confirmed()) {
    world().input().press_pointer(target);
    alarm[press_timer].set(press_frames);
  }
}

void HubPointer::draw(Canvas& canvas) const {
  canvas.draw_sprite("ui_pointer"_sprite, alarm[press_timer].running(), position() + fingertip_offset);
}

std::vector<Vec> HubPointer::buttons() const {
  using namespace hub_layout;
  std::vector<Vec> centres{boss_door.centre(), shop.centre()};
  if (hub_offers_upgrades(game())) centres.push_back(upgrades.centre());
  for (int index = 0; index < levels_per_world; ++index) centres.push_back(cell(index).centre());
  if (state().boss_index > 0) centres.push_back(left_arrow.centre());
  if (state().boss_index < world_count - 1) centres.push_back(right_arrow.centre());
  return centres;
}

Vec HubPointer::way_held() const {
  const auto held = [&](KeyCode key, PadButton button, double tilt) {
    return input().held(key) || input().held(button) || tilt > 0.5;
  };
  const Vec stick = input().stick();
  // The first match wins, so a stick pushed diagonally moves sideways.
  if (held(KeyCode::left, PadButton::left, -stick.x)) return {-1, 0};
  if (held(KeyCode::right, PadButton::right, stick.x)) return {1, 0};
  if (held(KeyCode::up, PadButton::up, -stick.y)) return {0, -1};
  if (held(KeyCode::down, PadButton::down, stick.y)) return {0, 1};
  return {};
}

bool HubPointer::confirmed() const {
  const Actions actions = control_input(input(), KeyBindings{});
  return actions.key_jump || actions.key_attack || input().pressed(KeyCode::enter) || input().pressed(KeyCode::space);
}

// To the nearest button that way.
void HubPointer::hop(Vec way) {
  const Vec from = target;
  double nearest = std::numeric_limits<double>::infinity();
  for (Vec button : buttons()) {
    const Vec offset = button - from;
    // `ahead` is measured along the way and `aside` across it. Going right from the first cell,
    // the next one scores 90 and the one below that 90 + 112 * 2 = 314. Buttons 41 px ahead or
    // less are passed over, and if none qualifies the target stays.
    const double ahead = offset.x * way.x + offset.y * way.y;
    const double aside = std::abs(offset.x * way.y - offset.y * way.x);
    const double distance = ahead + aside * sideways_penalty;
    if (ahead > least_hop && distance < nearest) {
      nearest = distance;
      target = button;
    }
  }
}

}  // namespace tolvane
