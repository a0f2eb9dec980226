/*
 * Reads the file once, on construction; after that get and set work on the document in memory, and
 * changed_ tells save whether there is anything to write.
 */
#include "platform/services/record.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/lines.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

// Leaves room to add to any count.
constexpr int largest_count = 1'000'000'000;

}  // namespace

Record::Record(Files& files, System& system, std::string_view file)
    : system_(system),
      file_(files, system, file, ""),
      document_(file_.read().value_or(IniDocument())),
      last_save_(system.now()) {}

int Record::get(std::string_view section, std::string_view key) const {
  // Text that gives no number counts as 0, and so does a negative one.
  return std::clamp(parse_int(document_.text(section, key).value_or("")).value_or(0), 0, largest_count);
}

void Record::set(std::string_view section, std::string_view key, int count) {
  document_.set(section, key, count);
  changed_ = true;
}

void Record::add(std::string_view section, std::string_view key, int amount) {
  set(section, key, get(section, key) + amount);
}

bool Record::save() {
  last_save_ = system_.now();
  // A failed write leaves changed_ set, so a later save tries again.
  if (changed_) changed_ = !file_.replace(document_);
  return !changed_;
}

void Record::save_now_and_then() {
  // The absolute value keeps saves coming after the clock is set far back.
  if (std::abs(system_.now() - last_save_) >= save_interval) save();
}

}  // namespace tolvane
