#pragma once
#include <functional>
#include <thread>

namespace hatchery::services {

// Turns SIGINT and SIGTERM into one call of `onStop` on a thread of its own, so the stop runs
// outside a signal handler. Construct before any other thread so that all of them inherit the mask.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();  // releases the waiting thread if no signal came
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::thread waiter_;
};

}  // namespace hatchery::services
