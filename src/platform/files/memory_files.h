#pragma once

#include <map>
#include <string>

#include "runtime/host/files.h"

namespace tolvane {

// A save folder that is a plain value, for tests and for games that are copied.
class MemoryFiles final : public Files {
 public:
  std::map<std::string, std::string, std::less<>> contents;
  // Every change fails, as on a full disk.
  bool failing = false;

  bool exists(std::string_view name) const override { return contents.contains(name); }
  Result<std::string> read(std::string_view name) const override;
  Result<> replace(std::string_view name, std::string_view text) override;
  Result<> remove(std::string_view name) override;
  Result<> rename(std::string_view from, std::string_view to) override;
  const Formats& formats() const override;

 private:
  Result<> may_change(std::string_view name) const;
};

}  // namespace tolvane
