// The ad services' events: scoped subscriptions, changes while an event runs, and other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/ads/Signal.h"

namespace hatchery::test {
namespace {

using ads::Signal;
using ads::Subscription;

TEST(AdSignalTest, HandlersMayLeaveAndJoinWhileTheEventRuns) {
  Signal<int> event("event");
  std::vector<std::string> heard;
  // Declared ahead of the handlers because the first handler captures both by reference and uses
  // them while it runs.
  Subscription first, late;
  first = event.Subscribe([&](int n) {
    heard.push_back("first " + std::to_string(n));
    first.Disconnect();
    late = event.Subscribe([&](int m) { heard.push_back("late " + std::to_string(m)); });
  });
  auto second = event.Subscribe([&](int n) { heard.push_back("second " + std::to_string(n)); });
  // During the first emit the first handler leaves and late joins, but late does not hear 1. The
  // second emit then reaches second and late, in that order.
  event.Emit(1);
  event.Emit(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));
}

TEST(AdSignalTest, ASubscriptionGoneOrMovedHearsNothingAndMayOutliveItsEvent) {
  auto event = std::make_unique<Signal<>>("event");
  int calls = 0;
  Subscription kept;
  {
    Subscription scoped = event->Subscribe([&] { ++calls; });
    // The handler moves over to kept, so the end of the scope destroys an empty subscription and
    // disconnects nothing.
    kept = std::move(scoped);
  }
  event->Emit();
  // Assigning an empty subscription ends the one held before, so the next emit leaves the count at
  // 1.
  kept = Subscription();
  event->Emit();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event->HasSubscribers());

  Subscription outliving = event->Subscribe([&] { ++calls; });
  event.reset();
  outliving.Disconnect();  // its slot goes with this, the last hold
  EXPECT_FALSE(outliving.connected());
}

TEST(AdSignalTest, ADisconnectWaitsForACallAnotherThreadIsMaking) {
  Signal<> event("event");
  std::atomic<bool> started = false, finished = false;
  Subscription s = event.Subscribe([&] {
    started = true;
    // Keeps the handler busy long enough for the main thread to call Disconnect in the middle of
    // it. If Disconnect did not wait, finished would still be false.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  std::thread other([&] { event.Emit(); });
  while (!started) std::this_thread::yield();
  s.Disconnect();
  EXPECT_TRUE(finished) << "no handler runs once its subscription is gone";
  other.join();
}

}  // namespace
}  // namespace hatchery::test
