#pragma once

#include <string>
#include <vector>

#include "runtime/host/system.h"

namespace tolvane {

// A system with no window, for tests and tools. It only notes what it is asked to do, and its clock stands still
// unless it is moved.
class HeadlessSystem : public System {
 public:
  struct Rumble {
    double left = 0;
    double right = 0;
  };

  Device machine;
  double clock = 1'700'000'000;

  std::vector<std::string> log_lines;
  std::vector<std::string> messages;
  std::vector<std::string> opened_pages;
  bool fullscreen = false;
  Rumble motors;
  int screenshots = 0;
  bool has_quit = false;

  const Device& device() const override { return machine; }
  double now() const override { return clock; }

  void log(std::string_view line) override { log_lines.emplace_back(line); }
  void show_message(std::string_view text) override { messages.emplace_back(text); }
  void open_web_page(std::string_view address) override { opened_pages.emplace_back(address); }

  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen(bool on) override { fullscreen = on; }
  void rumble(double left, double right) override { motors = {left, right}; }
  void save_screenshot() override { ++screenshots; }
  void quit() override { has_quit = true; }
};

}  // namespace tolvane
