#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "frame/state/global_state.h"
#include "runtime/host/formats.h"

namespace tolvane {

// One pass over the fields of a save file, either to write them or to read them. Reading leaves a field as it is unless
// its key holds a value that the field can have, so a damaged key costs nothing but itself.
class SaveFields {
 public:
  // A file's keys, in order, each with its field and its range. The same function serves both directions.
  using Layout = void (*)(SaveFields&, GlobalState&);

  // For counts with no natural end. It leaves room to go on adding.
  static constexpr int plenty = std::numeric_limits<int>::max() / 2;

  static IniDocument write(Layout layout, GlobalState& state);
  // Gives the number of keys that were taken.
  static int read(Layout layout, GlobalState& state, const IniDocument& document);

  void section(std::string name) { section_ = std::move(name); }

  // A whole number, an enumerator or a flag.
  template <class T>
  void whole(std::string_view key, T& field, T least, T most) {
    field = static_cast<T>(exchange(key, static_cast<int>(field), static_cast<int>(least), static_cast<int>(most)));
  }
  void flag(std::string_view key, bool& field) { whole(key, field, false, true); }
  void volume(std::string_view key, Volume& field);
  void text(std::string_view key, std::string& field);

  struct UpgradeKeys {
    std::string level, max_level, locked, gem_spend, total_gem;
  };
  void upgrade(const UpgradeKeys& keys, UpgradeTable& table, int row);

 private:
  explicit SaveFields(const IniDocument* source) : source_(source) {}

  int exchange(std::string_view key, int value, int least, int most);

  const IniDocument* source_;  // null while writing
  IniDocument written_;
  std::string section_;
  int keys_taken_ = 0;
};

}  // namespace tolvane
