#pragma once

#include <deque>
#include <string>

#include "runtime/draw/draw_list.h"
#include "runtime/input/controls.h"

namespace tolvane {

// The system's messages, shown one after another over the game, which goes on behind them.
class MessageBoxes {
 public:
  void add(std::string text) { waiting_.push_back(std::move(text)); }

  // What is left of the controls for the game. A tap or a confirming key closes the box and goes no further.
  Controls filter(const Controls& controls);
  void draw(DrawList& gui) const;

 private:
  std::deque<std::string> waiting_;
  bool was_confirming_ = false;
  bool closing_ = false;
};

}  // namespace tolvane
