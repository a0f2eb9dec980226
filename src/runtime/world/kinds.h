#pragma once

#include <bitset>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/core/name_table.h"
#include "runtime/world/kind_of.h"

namespace tolvane {

class Instance;

// What the runtime knows of one class of instance.
struct Kind {
  static constexpr int most = 512;

  std::string_view name;
  ObjectKind id;
  bool is_fixture = false;
  bool is_single = false;
  std::unique_ptr<Instance> (*make)() = nullptr;  // null for a parent that cannot stand alone
  std::unique_ptr<Instance> (*copy)(const Instance&) = nullptr;
  bool (*includes)(const Instance&) = nullptr;  // null for a final class

  int index = 0;
  std::vector<int> lineage;  // itself and every listed kind that it descends from
  std::bitset<most> in_lineage;
};

// The kinds of one game, a line each. A parent need only be listed if something asks for it.
class KindList {
 public:
  template <class T>
  void add() {
    Kind kind{.name = class_name<T>(), .id = kind_of<T>, .is_fixture = T::is_fixture, .is_single = T::is_single};
    if constexpr (std::is_default_constructible_v<T>) {
      kind.make = [] { return std::unique_ptr<Instance>(new T()); };
      kind.copy = [](const Instance& original) {
        return std::unique_ptr<Instance>(new T(static_cast<const T&>(original)));
      };
    }
    if constexpr (!std::is_final_v<T>) {
      kind.includes = [](const Instance& instance) { return dynamic_cast<const T*>(&instance) != nullptr; };
    }
    kinds_.push_back(std::move(kind));
  }

 private:
  friend class Kinds;
  std::vector<Kind> kinds_;
};

// A finished list, with descent worked out from the classes. It outlives every world that uses it.
class Kinds {
 public:
  explicit Kinds(KindList list);

  const Kind* find(ObjectKind id) const { return table_.find(id); }
  std::size_t size() const { return table_.size(); }
  auto begin() const { return table_.begin(); }
  auto end() const { return table_.end(); }

 private:
  NameTable<ObjectKind, Kind> table_;
};

// Ends the program over a mistake in a list of kinds, which no input can cause.
[[noreturn]] void abort_over_kind(std::string_view name, std::string_view mistake);

}  // namespace tolvane
