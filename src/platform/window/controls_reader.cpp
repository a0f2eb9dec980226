/*
 * Queues SDL events and replays them onto controls_, one frame's worth at a time. next_frame
 * applies events until one would undo or disturb a change that the game has not seen yet; it then
 * hands out the state from before that event and leaves the rest of the queue for later frames.
 * last_frame_ holds what the game saw last, and is what new changes are measured against. The same
 * object looks after the one open pad, whose buttons and stick feed the same state and which
 * rumble drives.
 */
#include "platform/window/controls_reader.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace tolvane {
namespace {

// By their place on the keyboard, so that the two action keys are neighbours in every layout.
constexpr std::pair<SDL_Scancode, KeyCode> named_keys[] = {
    {SDL_SCANCODE_RETURN, KeyCode::enter},  {SDL_SCANCODE_KP_ENTER, KeyCode::enter},
    {SDL_SCANCODE_ESCAPE, KeyCode::escape}, {SDL_SCANCODE_AC_BACK, KeyCode::escape},
    {SDL_SCANCODE_SPACE, KeyCode::space},   {SDL_SCANCODE_LEFT, KeyCode::left},
    {SDL_SCANCODE_UP, KeyCode::up},         {SDL_SCANCODE_RIGHT, KeyCode::right},
    {SDL_SCANCODE_DOWN, KeyCode::down},     {SDL_SCANCODE_F2, KeyCode::f2},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> pad_buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::left_shoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
};

constexpr double stick_dead_zone = 0.2;
constexpr Uint32 longest_rumble = 0xFFFF;  // ms

std::optional<KeyCode> key_code(SDL_Scancode scancode) {
  const auto after = [scancode](SDL_Scancode first, KeyCode code) {
    // Counts on KeyCode running in the same order as SDL's scancodes, without gaps: C lies 2 after
    // A, so it becomes KeyCode::a + 2.
    return static_cast<KeyCode>(static_cast<int>(code) + scancode - first);
  };
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return after(SDL_SCANCODE_A, KeyCode::a);
  // SDL puts 0 after 9, so it falls outside this range and gives no key.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return after(SDL_SCANCODE_1, KeyCode::digit1);
  for (const auto& [place, code] : named_keys) {
    if (place == scancode) return code;
  }
  return std::nullopt;
}

double stick_tilt(Sint16 value) {
  // The axis runs from -32768 to 32767, so its lowest value would come out just past -1 without
  // the max.
  const double tilt = std::max(-1.0, value / double{SDL_JOYSTICK_AXIS_MAX});
  // Tilts beyond the dead zone are not rescaled: 6000 is about 0.18 and gives 0, while 8000 gives
  // about 0.24.
  return std::abs(tilt) < stick_dead_zone ? 0 : tilt;
}

template <class Set>
bool changes_again(const Set& first, const Set& second, const Set& third) {
  const Set pressed = second.without(first), released = first.without(second);
  // The first half finds a new press that is gone again, the second a new release that is pressed
  // again.
  return pressed.without(third).any() || released.without(third) != released;
}

// Whether the third state takes back a press or release that the second made, or moves a touch from where it landed.
bool changes_again(const Controls& first, const Controls& second, const Controls& third) {
  for (std::size_t i = 0; i < first.touches.size(); ++i) {
    const Touch &was = second.touches[i], &is = third.touches[i];
    if (was.down != first.touches[i].down && (is.down != was.down || is.at != was.at)) return true;
  }
  // The stick is not compared, so several of its moves within a frame merge into the last one.
  return changes_again(first.keys, second.keys, third.keys) ||
         changes_again(first.buttons, second.buttons, third.buttons);
}

}  // namespace

Controls ControlsReader::next_frame(const Viewport& viewport) {
  while (!events_.empty()) {
    const Controls so_far = controls_;
    apply(events_.front(), viewport);
    events_.pop_front();
    // The event is already in controls_ and off the queue, so it shows in the next frame. If space
    // goes down and up between two frames, this frame returns it pressed and the next one
    // released.
    if (changes_again(last_frame_, so_far, controls_)) return last_frame_ = so_far;
  }
  return last_frame_ = controls_;
}

void ControlsReader::apply(const SDL_Event& event, const Viewport& viewport) {
  // The mouse has place 0 to itself; fingers use the places from 1 up.
  Touch& mouse = controls_.touches[0];
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = key_code(event.key.keysym.scancode)) controls_.keys.set(*key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      mouse.at = viewport.in_view(Vec{static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse = {event.type == SDL_MOUSEBUTTONDOWN,
               viewport.in_view(Vec{static_cast<double>(event.button.x), static_cast<double>(event.button.y)})};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: apply_finger(event.tfinger, viewport); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const auto& [sdl_button, button] : pad_buttons) {
        if (sdl_button == event.cbutton.button) controls_.buttons.set(button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) controls_.stick.x = stick_tilt(event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) controls_.stick.y = stick_tilt(event.caxis.value);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: choose_pad(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // Releases that happen while another window has the focus may not arrive here, so everything
      // held is let go now. Touches keep their last position.
      controls_.keys = {};
      for (Touch& touch : controls_.touches) touch.down = false;
      release_pad();
      break;
  }
}

void ControlsReader::apply_finger(const SDL_TouchFingerEvent& event, const Viewport& viewport) {
  for (std::size_t i = 1; i < fingers_.size(); ++i) {
    Touch& touch = controls_.touches[i];
    // A new finger takes the first free place, and later events look for the place it holds. The
    // id alone would not do, as a place keeps its old id after the finger lifts. A finger that
    // finds no free place is ignored until it lands again.
    const bool is_its_place = event.type == SDL_FINGERDOWN ? !touch.down : touch.down && fingers_[i] == event.fingerId;
    if (!is_its_place) continue;
    fingers_[i] = event.fingerId;
    // SDL gives finger positions as shares of the window from 0 to 1, unlike the mouse's, which
    // are already in window units.
    const Vec in_window{event.x * viewport.window_size.x, event.y * viewport.window_size.y};
    touch = {event.type != SDL_FINGERUP, viewport.in_view(in_window)};
    return;
  }
}

// The pad in use stays for as long as it is plugged in; then any other takes over.
void ControlsReader::choose_pad() {
  if (pad_ && SDL_GameControllerGetAttached(pad_.get())) return;
  pad_.reset();
  // A pad that is gone sends no more releases, so whatever it held would stay pressed.
  release_pad();
  // Opening fails for a joystick that SDL does not know as a game controller, and the loop then
  // tries the next one.
  for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index) pad_.reset(SDL_GameControllerOpen(index));
  controls_.pad_connected = pad_ != nullptr;
}

void ControlsReader::release_pad() {
  controls_.buttons = {};
  controls_.stick = {};
}

void ControlsReader::rumble(double left, double right) {
  // Clamped first, since a share outside 0 to 1 would not fit in 16 bits; 0.5 becomes 32767.
  const auto strength = [](double share) { return static_cast<Uint16>(std::clamp(share, 0.0, 1.0) * 0xFFFF); };
  // Lasts about 65 seconds unless another call replaces it, so a rumble is ended sooner by calling
  // this with zeros.
  if (pad_) SDL_GameControllerRumble(pad_.get(), strength(left), strength(right), longest_rumble);
}

}  // namespace tolvane
