#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tolvane::bake {

// Calls `job` with every index below `count`, on all processors.
template <class Job>
void in_parallel(std::size_t count, Job job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) job(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace tolvane::bake
