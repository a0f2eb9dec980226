#pragma once

#include <cstddef>
#include <vector>

#include "runtime/world/instance.h"

namespace tolvane {

// The instances of one of the world's lists, oldest first. Creating and removing instances in the middle of a loop
// over it is safe; the new ones are not met.
template <class T>
class InstanceRange {
 public:
  InstanceRange(const std::vector<Instance*>& list, bool with_sleepers)
      : list_(&list), size_(list.size()), with_sleepers_(with_sleepers) {}

  class Iterator {
   public:
    explicit Iterator(const InstanceRange& range) : range_(range) { skip_unwanted(); }
    T& operator*() const { return static_cast<T&>(*(*range_.list_)[index_]); }
    void operator++() {
      ++index_;
      skip_unwanted();
    }
    bool operator!=(std::nullptr_t) const { return index_ < range_.size_; }

   private:
    void skip_unwanted() {
      while (index_ < range_.size_ && !range_.wants(*(*range_.list_)[index_])) ++index_;
    }

    const InstanceRange& range_;
    std::size_t index_ = 0;
  };

  Iterator begin() const { return Iterator(*this); }
  std::nullptr_t end() const { return nullptr; }

  T* first() const {
    for (T& instance : *this) return &instance;
    return nullptr;
  }
  int count() const {
    int count = 0;
    for ([[maybe_unused]] T& instance : *this) ++count;
    return count;
  }

 private:
  bool wants(const Instance& instance) const { return with_sleepers_ ? instance.alive() : instance.awake(); }

  const std::vector<Instance*>* list_;
  std::size_t size_;
  bool with_sleepers_;
};

}  // namespace tolvane
