#pragma once

#include <array>
#include <deque>

#include "platform/sdl.h"
#include "platform/window/viewport.h"
#include "runtime/input/controls.h"

namespace tolvane {

// Turns SDL's events into one `Controls` a frame. Each key, button and finger changes at most once a frame and
// whatever follows waits its turn, so the game sees every press, however short, and in its order.
class ControlsReader {
 public:
  void receive(const SDL_Event& event) { events_.push_back(event); }
  Controls next_frame(const Viewport& viewport);

  void rumble(double left, double right);

 private:
  void apply(const SDL_Event& event, const Viewport& viewport);
  void apply_finger(const SDL_TouchFingerEvent& event, const Viewport& viewport);
  void choose_pad();
  void release_pad();

  std::deque<SDL_Event> events_;
  Controls controls_;
  Controls last_frame_;
  std::array<SDL_FingerID, std::tuple_size_v<decltype(Controls::touches)>> fingers_{};
  Owned<SDL_GameController, SDL_GameControllerClose> pad_;
};

}  // namespace tolvane
