#pragma once

#include <string>
#include <string_view>

#include "runtime/core/geometry.h"

namespace tolvane {

enum class SystemName { linux_desktop, android, ios, macos };

struct Device {
  SystemName name = SystemName::linux_desktop;
  std::string language = "en";
  std::string region = "US";  // empty when unknown
  Vec display_size{1024, 576};
};

// The operating system and the window.
class System {
 public:
  virtual ~System() = default;

  virtual const Device& device() const = 0;
  // Seconds since 1970. It is the only clock that the game reads.
  virtual double now() const = 0;

  virtual void log(std::string_view line) = 0;
  // Returns at once; the game goes on behind the box.
  virtual void show_message(std::string_view text) = 0;
  // Only http and https addresses are opened.
  virtual void open_web_page(std::string_view address) = 0;

  virtual bool is_fullscreen() const = 0;
  virtual void set_fullscreen(bool on) = 0;
  // Motor strengths from 0 to 1, held until the next call.
  virtual void rumble(double left, double right) = 0;
  // Saves the next drawn frame as Screens/Screenshot<N>.png under the working directory, with the first free N.
  virtual void save_screenshot() = 0;
  virtual void quit() = 0;
};

}  // namespace tolvane
