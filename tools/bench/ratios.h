#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// What the benchmarks of one run measured, by name and arguments ("frame_with_colliding_movers/2000").
class Figures {
 public:
  struct Run {
    double seconds = 0;  // the processor time of one iteration, which a busy machine disturbs less than the clock
    std::map<std::string, double> counters;
  };

  void note(const std::string& name, Run run) { runs_[name] = std::move(run); }
  std::optional<double> seconds(const std::string& name) const;
  // How many times as long one took as another.
  std::optional<double> times(const std::string& name, const std::string& other) const;
  std::optional<double> counter(const std::string& name, const std::string& counter) const;

 private:
  std::map<std::string, Run> runs_;
};

// A figure that the run prints after the benchmarks, beside the most that it may be.
struct Ratio {
  std::string_view what;
  std::string_view unit;
  double limit = 0;
  std::optional<double> (*measure)(const Figures&) = nullptr;
};

// For a file of benchmarks to name its ratios beside them: `const bool listed = add_ratio({...});`.
bool add_ratio(const Ratio& ratio);

}  // namespace tolvane
