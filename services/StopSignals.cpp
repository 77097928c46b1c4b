#include "StopSignals.h"

#include <pthread.h>
#include <signal.h>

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

StopSignals::StopSignals(std::function<void()> onStop) {
    const sigset_t set = stopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter_ = std::thread([set, onStop = std::move(onStop)] {
        int signal = 0;
        sigwait(&set, &signal);
        onStop();
    });
}

StopSignals::~StopSignals() {
    pthread_kill(waiter_.native_handle(), SIGTERM);  // no-op stop when a signal already came
    waiter_.join();
}

}  // namespace hatchery::services
