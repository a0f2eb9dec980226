#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/host/files.h"
#include "runtime/host/formats.h"

namespace tolvane {

class System;

// Empty unless the text is blank, or is INI with a section whose name starts as given.
std::optional<IniDocument> parse_ini_with(std::string_view section, std::string_view text, const Formats& formats);

// What a file that cannot be read as its format is kept as.
inline std::string bad_file_name(std::string_view name) { return std::string(name) + ".bad"; }

// An INI file of the save folder. One that is not what it should be is set aside as "<name>.bad", and from then on is
// missing. Failures go to the log.
class IniFile {
 public:
  // `name` and `section` (see `parse_ini_with`) must outlive it.
  IniFile(Files& files, System& system, std::string_view name, std::string_view section)
      : files_(files), system_(system), name_(name), section_(section) {}

  std::optional<IniDocument> read() const;
  // Sets the keys of `changes`, and leaves the file's other keys as they are.
  bool update(const IniDocument& changes) const;
  // Afterwards the file holds nothing else.
  bool replace(const IniDocument& document) const;

 private:
  Result<std::optional<IniDocument>> read_or_set_aside() const;
  bool write(const IniDocument& document, bool keep_other_keys) const;

  Files& files_;
  System& system_;
  std::string_view name_;
  std::string_view section_;
};

}  // namespace tolvane
