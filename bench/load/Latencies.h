#pragma once
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

namespace hatchery::bench {

// Request times in milliseconds, gathered from many threads, and their order statistics.
class Latencies {
 public:
  void add(double millis) {
    std::lock_guard lock(mutex_);
    millis_.push_back(millis);
  }
  void addAll(const std::vector<double>& millis) {
    std::lock_guard lock(mutex_);
    millis_.insert(millis_.end(), millis.begin(), millis.end());
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return millis_.size();
  }
  // The value below which `fraction` of the times lie; 0 without any.
  double percentile(double fraction) {
    std::lock_guard lock(mutex_);
    if (millis_.empty()) return 0;
    std::sort(millis_.begin(), millis_.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(millis_.size() - 1) + 0.5);
    return millis_[at];
  }
  double max() { return percentile(1.0); }

 private:
  std::mutex mutex_;
  std::vector<double> millis_;
};

}  // namespace hatchery::bench
