#pragma once

#include <string_view>

#include "runtime/host/ini_file.h"

namespace tolvane {

// What a local service remembers: counts, held in memory and kept in an INI file of the save folder.
class Record {
 public:
  // `file` must outlive it.
  Record(Files& files, System& system, std::string_view file);
  Record(const Record&) = delete;
  ~Record() { save(); }

  // 0 unless a count is stored.
  int get(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, int count);
  void add(std::string_view section, std::string_view key, int amount);

  bool save();
  // For what changes many times a second in play, where waiting for the disk each time would drop frames.
  void save_now_and_then();

 private:
  static constexpr double save_interval = 60;  // seconds

  System& system_;
  IniFile file_;
  IniDocument document_;
  bool changed_ = false;
  double last_save_;
};

}  // namespace tolvane
