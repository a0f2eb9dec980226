#pragma once

#include <vector>

#include "runtime/input/controls.h"

namespace tolvane {

inline constexpr Vec gui_size{1024, 576};

// This frame's controls, and how they differ from the last frame's.
class Input {
 public:
  void begin_frame(const Controls& controls, const Box& view);

  bool held(KeyCode key) const { return now_.keys[key]; }
  bool pressed(KeyCode key) const { return now_.keys[key] && !before_.keys[key]; }
  bool released(KeyCode key) const { return !now_.keys[key] && before_.keys[key]; }
  bool any_key_pressed() const { return now_.keys.without(before_.keys).any(); }

  bool pad_connected() const { return now_.pad_connected; }
  bool held(PadButton button) const { return now_.buttons[button]; }
  bool pressed(PadButton button) const { return now_.buttons[button] && !before_.buttons[button]; }
  bool released(PadButton button) const { return !now_.buttons[button] && before_.buttons[button]; }
  bool any_button_pressed() const { return now_.buttons.without(before_.buttons).any(); }
  Vec stick() const { return now_.stick; }
  // The way the stick went past half-way in this frame: -1, 0 or 1 on each axis.
  Vec stick_pushed() const;

  // The pointer is the mouse or finger that came down last.
  bool pointer_held() const { return now_.touches[pointer_].down; }
  bool pointer_pressed() const { return pointer_held() && !before_.touches[pointer_].down; }
  bool pointer_released() const { return !pointer_held() && before_.touches[pointer_].down; }
  bool pointer_moved() const { return now_.touches[pointer_].at != before_.touches[pointer_].at; }
  Vec pointer() const { return view_.corner() + pointer_in_view(); }  // in the room
  Vec pointer_in_view() const { return now_.touches[pointer_].at; }
  Vec pointer_on_gui() const { return on_gui(pointer_in_view()); }

  // From now on, in every room, a touch on that area of the GUI layer holds the key.
  void add_virtual_key(const Box& area, KeyCode key);
  // Presses the pointer at a point of the view during the next frame, for a cursor that keys move.
  void press_pointer(Vec at) { synthetic_ = {true, at}; }

 private:
  struct VirtualKey {
    Box area;
    KeyCode key;
    friend bool operator==(const VirtualKey&, const VirtualKey&) = default;
  };

  Vec on_gui(Vec in_view) const;

  Controls now_;
  Controls before_;
  Box view_ = Box::at({}, gui_size);
  int pointer_ = 0;
  Touch synthetic_;
  std::vector<VirtualKey> virtual_keys_;
};

}  // namespace tolvane
