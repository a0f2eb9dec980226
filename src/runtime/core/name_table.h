/*
 * Values sit in a vector in the order of adding, while a separate array of slots maps each key to
 * its index there. Adding and finding share one probe walk, so they agree on where a key belongs.
 * A pointer from `find` lasts until the next successful `add`, which may move the values.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvane {

// Values found by `Name` in a probe or two, and listed in the order they were added.
template <class Key, class Value>
class NameTable {
 public:
  // False if the name is taken.
  bool add(Key key, Value value) {
    if (find(key)) return false;
    values_.push_back(std::move(value));
    // Keeps the slots at most a quarter full: the fifth value turns 16 slots into 32. The probe
    // walk needs empty slots to end, and a power of two for its mask.
    if (values_.size() * 4 > slots_.size()) {
      for (Slot slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
        if (slot.key) slots_[position_of(slot.key)] = slot;
      }
    }
    slots_[position_of(key)] = {key, static_cast<std::uint32_t>(values_.size() - 1)};
    return true;
  }

  const Value* find(Key key) const {
    const Slot& slot = slots_[position_of(key)];
    return slot.key ? &values_[slot.index] : nullptr;
  }

  std::size_t size() const { return values_.size(); }
  const Value& operator[](std::size_t index) const { return values_[index]; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  struct Slot {
    Key key;
    std::uint32_t index = 0;
  };

  std::size_t position_of(Key key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t position = key.hash() & mask;
    while (slots_[position].key && slots_[position].key != key) position = (position + 1) & mask;
    return position;
  }

  std::vector<Slot> slots_ = std::vector<Slot>(16);
  std::vector<Value> values_;
};

}  // namespace tolvane
