// Slow work on the worker thread: the frames go on while it runs, and each result comes back on the
// main thread, through the mailbox, in the order the work was handed over.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/WorkerThread.h"
#include "support/EngineTest.h"
#include "support/HeldWorker.h"

namespace hatchery {
namespace {

using WorkerThreadTest = test::EngineTest;

TEST_F(WorkerThreadTest, ResultsComeBackOnTheMainThreadInOrderWhileTheFramesGoOn) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::string> delivered;
  std::vector<std::thread::id> workedOn, deliveredOn;
  std::vector<Pending<std::string>> pending;
  {
    test::HeldWorker held;
    for (const char* word : {"one", "two", "three"})
      pending.push_back(OnWorkerThread<std::string>([word, &workedOn] {
        workedOn.push_back(std::this_thread::get_id());
        return std::string(word);
      }));
    // Nothing is answered while the worker is held, however many frames pass.
    FramesFor(std::chrono::milliseconds(100));
    for (const auto& p : pending) EXPECT_FALSE(p.done());
  }
  ASSERT_TRUE(FramesUntil([&] { return pending.back().done(); }));
  for (const auto& p : pending) {
    ASSERT_TRUE(p.done());
    delivered.push_back(p.result());
  }
  EXPECT_EQ(delivered, (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_EQ(workedOn.size(), 3u);
  for (const std::thread::id& id : workedOn) EXPECT_NE(id, main);
}

TEST_F(WorkerThreadTest, AResultIsDeliveredByAFrameNeverInsideTheWork) {
  std::atomic<bool> worked{false};
  Pending<int> answer = OnWorkerThread<int>([&worked] {
    worked = true;
    return 42;
  });
  while (!worked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(answer.done()) << "delivered outside a frame";
  Frames(1);
  ASSERT_TRUE(answer.done());
  EXPECT_EQ(answer.result(), 42);
}

TEST_F(WorkerThreadTest, AJobThatThrowsIsLoggedOnTheMainThreadAndTheNextOneStillRuns) {
  WorkerThread::Shared().Run([] { throw std::runtime_error("no memory for the hash"); });
  Pending<int> next = OnWorkerThread<int>([] { return 7; });
  ASSERT_TRUE(FramesUntil([&] { return next.done(); }));
  EXPECT_EQ(next.result(), 7);
  EXPECT_TRUE(LogContains("worker thread job failed: no memory for the hash"));
}

}  // namespace
}  // namespace hatchery
