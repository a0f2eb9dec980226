#pragma once

#include <string>

#include "frame/entity.h"
#include "runtime/draw/font.h"

namespace tolvane {

// Types its message a character a frame. A line that grows too wide breaks, and when there are too many the first
// ones leave. A kind says how much room there is, and draws `shown_text` in its own way.
class TypewriterBox : public Entity {
 public:
  std::string message;  // its creator sets it

  // Until told otherwise it types from its first frame and stays until it is removed.
  void start_after(int frames) { alarm[delay_timer].set(frames); }
  void close_after(int frames) { alarm[life_timer].set(frames); }

  std::string shown_text() const;

  void alarm_0() override { remove(); }
  void end_step() override;

 protected:
  struct Layout {
    Vec size;
    double padding;
    Font font;

    double line_width() const { return size.x - 2 * padding; }
  };
  virtual Layout layout() const = 0;

 private:
  static constexpr int life_timer = 0;
  static constexpr int delay_timer = 1;

  std::size_t count = 0;  // characters typed
};

}  // namespace tolvane
