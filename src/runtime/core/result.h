#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tolvane {

// Why something could not be done, as one line for a person to read.
struct Failure {
  std::string reason;
};

// A value, or the reason there is none. `Result<>` is plain success or failure; `return {};` succeeds.
struct Nothing {};
template <class T = Nothing>
class [[nodiscard]] Result {
 public:
  Result() : value_(std::in_place) {}
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : failure_(std::move(failure)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const Failure& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

}  // namespace tolvane
