/*
 * Runs the game's frame loop and answers the calls that the game makes on its `System` meanwhile.
 * Several of those calls do no work at once: `quit`, `save_screenshot` and `show_message` leave a
 * flag or a queued text behind, which a later step of the loop picks up. A failure of sound or
 * picture ends the loop and becomes the result of `play`.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/paint/painter.h"
#include "platform/window/controls_reader.h"
#include "platform/window/display.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/message_boxes.h"
#include "platform/window/mixer.h"
#include "runtime/content/content.h"
#include "runtime/host/system.h"

namespace tolvane {

// The real machine: a window, its speakers, and the player's hands.
class Window final : public System {
 public:
  // The content must outlive the window.
  static Result<std::unique_ptr<Window>> open(const std::string& assets, const Content& content);

  // Runs the game in real time until it quits or the window is closed.
  Result<> play(auto& game) {
    FramePacer pacer(FramePacer::Clock::now());
    // The game may have started its music before there was a mixer, so that is caught up with
    // before the first frame. If it fails, no frame is run.
    Result<> well = mixer_.join(game.audio());
    while (well && !quitting_) {
      // A quit seen while reading the controls does not break off the frame: the game still
      // advances once more, and the loop ends at its next test.
      game.advance(read_controls());
      well = mixer_.follow(game.audio());
      // A skipped picture costs neither game time nor sound, as both were dealt with above. A
      // wanted screenshot waits for the next frame that is painted.
      if (well && pacer.should_paint(FramePacer::Clock::now())) well = show(game.draw());
      wait_for(pacer);
    }
    return well;
  }

  const Device& device() const override { return device_; }
  double now() const override;
  void log(std::string_view line) override;
  void show_message(std::string_view text) override { messages_.add(std::string(text)); }
  void open_web_page(std::string_view address) override;
  bool is_fullscreen() const override { return display_->is_fullscreen(); }
  void set_fullscreen(bool on) override { display_->set_fullscreen(on); }
  void rumble(double left, double right) override { controls_.rumble(left, right); }
  void save_screenshot() override { screenshot_wanted_ = true; }
  void quit() override { quitting_ = true; }

 private:
  Window(std::unique_ptr<Display> display, Painter painter, const std::string& assets, const SoundTable& sounds);

  Controls read_controls();
  Result<> show(Screen screen);
  Result<> write_screenshot(const Screen& screen);
  static void wait_for(FramePacer& pacer);

  // Order matters: members are initialised as declared, and `device_` asks `display_` for the
  // window's size.
  std::unique_ptr<Display> display_;
  Painter painter_;
  Mixer mixer_;
  // Declared ahead of `controls_`, so the subsystem is up before the reader is built and until
  // after it is destroyed.
  Subsystem pads_{SDL_INIT_GAMECONTROLLER};
  ControlsReader controls_;
  MessageBoxes messages_;
  Device device_;
  bool screenshot_wanted_ = false;
  bool quitting_ = false;
};

}  // namespace tolvane
