/*
 * Turns each frame's raw controls into the current and previous states that the pressed and
 * released queries compare, so `begin_frame` must run once per frame before they are asked.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <utility>

namespace tolvane {

void Input::begin_frame(const Controls& controls, const Box& view) {
  view_ = view;
  before_ = std::exchange(now_, controls);

  for (const Touch& touch : now_.touches) {
    if (!touch.down) continue;
    for (const VirtualKey& virtual_key : virtual_keys_) {
      if (virtual_key.area.contains(on_gui(touch.at))) now_.keys.set(virtual_key.key);
    }
  }
  // Placed after the virtual keys, so this press holds none of them. The exchange clears it, so it
  // lasts one frame.
  if (synthetic_.down) now_.touches.back() = std::exchange(synthetic_, {});

  const bool mouse_moved = now_.touches[0].at != before_.touches[0].at;
  // A moving mouse cannot take over from a finger that was down.
  if (mouse_moved && !before_.touches[pointer_].down) pointer_ = 0;
  for (int i = 0; i < std::ssize(now_.touches); ++i) {
    Touch& touch = now_.touches[i];
    if (touch.down && !before_.touches[i].down) pointer_ = i;
    // A lifted finger is still where it was last seen.
    if (!touch.down && i > 0) touch.at = before_.touches[i].at;
  }
}

Vec Input::stick_pushed() const {
  const auto pushed = [](double now, double before) -> double {
    // Going from 0.4 to 0.7 gives 1; staying at 0.7 gives 0.
    return (now > 0.5 && before <= 0.5) - (now < -0.5 && before >= -0.5);
  };
  return {pushed(now_.stick.x, before_.stick.x), pushed(now_.stick.y, before_.stick.y)};
}

void Input::add_virtual_key(const Box& area, KeyCode key) {
  const VirtualKey added{area, key};
  if (std::ranges::count(virtual_keys_, added) == 0) virtual_keys_.push_back(added);
}

Vec Input::on_gui(Vec in_view) const {
  return {in_view.x * gui_size.x / view_.width(), in_view.y * gui_size.y / view_.height()};
}

}  // namespace tolvane
