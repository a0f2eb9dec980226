#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace tolvane {

// Every frame that the game or a copy of it has finished, counted from wherever frames are run.
inline std::atomic<std::int64_t> frames_finished{0};
inline void frame_finished() { frames_finished.fetch_add(1, std::memory_order_relaxed); }

// A search whose frames go uncounted, as the autoplayer's does: while one runs, the watchdog waits ten times longer.
inline std::atomic<int> uncounted_searches{0};
struct UncountedSearch {
  UncountedSearch() { ++uncounted_searches; }
  ~UncountedSearch() { --uncounted_searches; }
  UncountedSearch(const UncountedSearch&) = delete;
  UncountedSearch& operator=(const UncountedSearch&) = delete;
};

// Watches from a thread of its own that frames go on finishing. If none has for `limit_seconds`, the game hangs:
// `report` says where, and the program ends at once with status 3.
class Watchdog {
 public:
  Watchdog(double limit_seconds, std::function<std::string()> report);
  ~Watchdog();

 private:
  std::jthread thread_;
};

}  // namespace tolvane
