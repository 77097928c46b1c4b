#include "StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>

namespace hatchery::services {
namespace {

sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void blockStopSignals() {
  const sigset_t set = stopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<bool()> onStop) {
  waiter_ = std::thread([onStop = std::move(onStop)] {
    const sigset_t set = stopSet();
    int signal = 0;
    sigwait(&set, &signal);
    while (!onStop()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
}

StopSignals::~StopSignals() {
  pthread_kill(waiter_.native_handle(), SIGTERM);  // harmless when a signal already came
  waiter_.join();
}

}  // namespace hatchery::services
