#pragma once

#include <functional>
#include <string>

#include "platform/files/temporary_folder.h"
#include "platform/paint/image.h"
#include "support/process.h"

namespace tolvane {

// An X server of the test's own, which the test's windows and those of the programs that it starts open on.
// It has no speakers.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1024, int height = 576);
  ~VirtualDisplay();

  // Real key and mouse events, as in "keydown Right" or "mousemove 10 20 click 1".
  void xdotool(const std::string& arguments) const;
  // What it shows now.
  Image picture() const;

 private:
  int width_;
  int height_;
  TemporaryFolder folder_;
  Process server_;
};

// Asks again and again, in real time. False if the condition did not come true within a minute.
bool eventually(const std::function<bool()>& condition);

}  // namespace tolvane
