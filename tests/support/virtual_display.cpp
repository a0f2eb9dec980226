/*
 * Starts an Xvfb server for a test and points this process's environment at it, so that windows
 * opened afterwards, here or in child programs, go to that screen. Input goes in through xdotool,
 * and the picture comes back from the server's framebuffer file.
 */
#include "support/virtual_display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tolvane {

// folder_ is declared before server_, so its path is ready for the command line, and the server
// has ended before the folder goes.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_("Xvfb -displayfd 1 -nocursor -noreset -nolisten tcp -fbdir " + folder_.path() + " -screen 0 " +
              std::to_string(width) + "x" + std::to_string(height) + "x24 2>/dev/null") {
  // The option -displayfd 1 has the server write its display number to standard output. Its errors
  // are thrown away, as Process would mix them into this line. A line of 99 and a newline becomes
  // :99.
  std::string number = server_.read_line();
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  number.pop_back();
  setenv("DISPLAY", (":" + number).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);  // or SDL may start a bus and leave it running
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::xdotool(const std::string& arguments) const {
  std::string complaint;
  EXPECT_EQ(Process("xdotool " + arguments).finish(&complaint), 0) << complaint;
}

// The server keeps its screen in a file that ends with the pixels.
Image VirtualDisplay::picture() const {
  Image image{width_, height_};
  const auto bytes = static_cast<std::streamoff>(image.pixels.size() * sizeof(Pixel));
  std::ifstream file(folder_.path() + "/Xvfb_screen0", std::ios::binary);
  file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(image.pixels.data()), bytes);
  return image;
}

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  // The condition is asked before the clock, so it is tried at least once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace tolvane
