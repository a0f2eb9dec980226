#pragma once

#include <string>
#include <string_view>

#include "runtime/core/result.h"

namespace tolvane {

class Formats;

// The save folder. Names are plain ("Game.ini", "cloud/Game.ini"); one that could lead elsewhere always fails.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool exists(std::string_view name) const = 0;
  virtual Result<std::string> read(std::string_view name) const = 0;
  // In one step: whatever goes wrong, the file holds either all of the old text or all of the new.
  virtual Result<> replace(std::string_view name, std::string_view text) = 0;
  // Removing a file that is not there succeeds.
  virtual Result<> remove(std::string_view name) = 0;
  // Takes the place of any file called `to`.
  virtual Result<> rename(std::string_view from, std::string_view to) = 0;

  virtual const Formats& formats() const = 0;
};

// Letters, digits, '_', '-' and '.', with '/' after a folder. No folder or file starts with a dot.
bool is_plain_file_name(std::string_view name);

}  // namespace tolvane
