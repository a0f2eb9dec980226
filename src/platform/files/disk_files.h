#pragma once

#include <string>

#include "runtime/host/files.h"

namespace tolvane {

// The files under one folder of the disk, which is made when first written to.
class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::string folder) : folder_(std::move(folder)) {}

  bool exists(std::string_view name) const override;
  Result<std::string> read(std::string_view name) const override;
  Result<> replace(std::string_view name, std::string_view text) override;
  Result<> remove(std::string_view name) override;
  Result<> rename(std::string_view from, std::string_view to) override;
  const Formats& formats() const override;

 private:
  Result<std::string> path_of(std::string_view name) const;

  std::string folder_;
};

// Where this user's saves belong: ~/.local/share/tolvane on Linux.
Result<std::string> user_data_folder();

}  // namespace tolvane
