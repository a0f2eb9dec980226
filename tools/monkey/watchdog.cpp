/*
 * Wakes four times a second on its own thread and compares the shared count of finished frames
 * with the last one it saw. A changed count restarts the stall clock; an unchanged one for too
 * long prints the report and ends the process.
 */
#include "monkey/watchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace tolvane {

Watchdog::Watchdog(double limit_seconds, std::function<std::string()> report) {
  thread_ = std::jthread([limit_seconds, report = std::move(report)](std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    constexpr auto glance = std::chrono::milliseconds(250);
    std::mutex mutex;
    std::condition_variable_any woken;
    std::int64_t last_count = frames_finished.load();
    Clock::time_point last_change = Clock::now();
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      // The predicate is never true, so only the timeout or a stop request ends the wait. Passing
      // the stop token lets the destructor's join return without sitting out the glance.
      woken.wait_for(lock, stop, glance, [] { return false; });
      const std::int64_t count = frames_finished.load();
      const Clock::time_point now = Clock::now();
      if (count != last_count) {
        last_count = count;
        last_change = now;
        continue;
      }
      const double stalled = std::chrono::duration<double>(now - last_change).count();
      constexpr double search_allowance = 10;
      // With a limit of 20, a stall ends the program after 20 s, or after 200 s while a search
      // runs.
      if (stalled < limit_seconds * (uncounted_searches > 0 ? search_allowance : 1)) continue;
      std::cerr << "tolvane-monkey: no frame has finished for " << static_cast<int>(stalled) << " s: the game hangs in "
                << report() << std::endl;
      // Skips destructors and exit handlers, which could wait for the very thread that hangs.
      std::_Exit(3);
    }
  });
}

Watchdog::~Watchdog() {
  thread_.request_stop();
  thread_.join();
}

}  // namespace tolvane
