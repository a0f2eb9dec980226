#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/result.h"

namespace tolvane {

// The sections and keys of an INI text, in the order in which they were first set.
class IniDocument {
 public:
  struct Entry {
    std::string key;
    std::string value;
    bool operator==(const Entry&) const = default;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    bool operator==(const Section&) const = default;
  };

  const std::vector<Section>& sections() const { return sections_; }
  const Section* find(std::string_view section) const;
  std::optional<std::string_view> text(std::string_view section, std::string_view key) const;
  // Empty unless the value is one finite number.
  std::optional<double> number(std::string_view section, std::string_view key) const;

  Section& add(std::string_view section);
  // Control characters become blanks, so that no value can add a line.
  void set(std::string_view section, std::string_view key, std::string_view value);
  void set(std::string_view section, std::string_view key, double value);

  bool operator==(const IniDocument&) const = default;

 private:
  std::vector<Section> sections_;
};

// A decoded JSON value. Asking it for something that it is not gives null.
struct Json {
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  std::variant<std::monostate, bool, double, std::string, Array, Object> value;

  template <class T>
  const T* as() const {
    return std::get_if<T>(&value);
  }
  template <class T>
  const T* member(std::string_view name) const {
    const Json* found = find(name);
    return found ? found->as<T>() : nullptr;
  }
  const Json* find(std::string_view name) const;
};

struct Json::Member {
  std::string name;
  Json value;
};

// Reading and writing the two text formats, which the platform leaves to libraries.
class Formats {
 public:
  virtual ~Formats() = default;

  // Lines that are neither a section nor a key are skipped. Binary data fails.
  virtual Result<IniDocument> parse_ini(std::string_view text) const = 0;
  virtual std::string write_ini(const IniDocument& document) const = 0;
  virtual Result<Json> parse_json(std::string_view text) const = 0;
};

}  // namespace tolvane
