#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tolvane {

// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() { made_ = mkdtemp(path_.data()) != nullptr; }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    if (made_) std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "tolvane-XXXXXX";
  bool made_ = false;
};

}  // namespace tolvane
