// tolvane-bench [BENCHMARK FLAGS]
// Runs the benchmarks, then prints each ratio that they measure beside its limit. Exits with 1 if one is over it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/ratios.h"

namespace tolvane {
namespace {

// Built on the first call, so that a constant in another file can add its ratio before main()
// begins, in whichever order the files' constants are set up.
std::vector<Ratio>& listed_ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

// Prints as usual, and keeps what it prints: the median where a benchmark is repeated.
class Keeper final : public benchmark::ConsoleReporter {
 public:
  explicit Keeper(Figures& figures) : figures_(figures) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool repeated = run.run_type == Run::RT_Aggregate;
      // Repeated runs come in before their aggregates and under the same name, so in note() the
      // median replaces the single runs.
      if (run.error_occurred || (repeated && run.aggregate_name != "median")) continue;
      // The full name would also carry parts such as a fixed iteration count, and a ratio that
      // asks for "frame_with_monsters/10" would not find it.
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      // The time comes in the benchmark's own unit: 2,500 microseconds divided by 1,000,000 are
      // 0.0025 seconds.
      Figures::Run kept{run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)};
      for (const auto& [counter, value] : run.counters) kept.counters[counter] = value.value;
      figures_.note(name, std::move(kept));
    }
  }

 private:
  Figures& figures_;
};

int report(const Figures& figures) {
  int over = 0;
  std::printf("\n%-58s %10s %10s\n", "Ratio", "measured", "limit");
  for (const Ratio& ratio : listed_ratios()) {
    const std::optional<double> value = ratio.measure(figures);
    std::printf("%-58.*s ", static_cast<int>(ratio.what.size()), ratio.what.data());
    if (!value) {
      std::printf("%10s\n", "not run");
      continue;
    }
    const bool within = *value <= ratio.limit;
    // A value equal to its limit passes. One that is not a number, as 0 / 0 is, fails the
    // comparison and counts as over.
    over += !within;
    const int unit = static_cast<int>(ratio.unit.size());
    std::printf("%8.3f%-2.*s %8.3f%-2.*s %s\n", *value, unit, ratio.unit.data(), ratio.limit, unit, ratio.unit.data(),
                within ? "" : "OVER");
  }
  return over == 0 ? 0 : 1;
}

}  // namespace

std::optional<double> Figures::seconds(const std::string& name) const {
  const auto found = runs_.find(name);
  return found == runs_.end() ? std::nullopt : std::optional(found->second.seconds);
}

std::optional<double> Figures::times(const std::string& name, const std::string& other) const {
  // There is no value if either was not run, as under a filter; report() does not count that as
  // over.
  const std::optional<double> one = seconds(name), two = seconds(other);
  return one && two ? std::optional(*one / *two) : std::nullopt;
}

std::optional<double> Figures::counter(const std::string& name, const std::string& counter) const {
  const auto found = runs_.find(name);
  if (found == runs_.end()) return std::nullopt;
  const auto value = found->second.counters.find(counter);
  return value == found->second.counters.end() ? std::nullopt : std::optional(value->second);
}

bool add_ratio(const Ratio& ratio) {
  // The copy shares the text behind `what` and `unit`, which must therefore last until report(),
  // as literals do.
  listed_ratios().push_back(ratio);
  return true;
}

}  // namespace tolvane

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  // Initialize() has already taken out the flags that it knows. The 2 tells a wrong flag from a
  // ratio over its limit, which gives 1.
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
  tolvane::Figures figures;
  tolvane::Keeper keeper(figures);
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  return tolvane::report(figures);
}
