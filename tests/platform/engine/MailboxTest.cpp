// Calls posted from another thread run on the main thread, in the frame's mailbox phase.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

class MailboxTest : public test::EngineTest {};

TEST_F(MailboxTest, PostsFromASecondThreadRunOnTheMainThreadInOrderNoneLost) {
  constexpr int kPosts = 2000;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> received;  // touched by the main thread only
  int offThread = 0;
  // The index is captured by value because the loop moves on before the call runs; everything else
  // is a reference to locals that outlive the thread.
  std::thread poster([&] {
    for (int i = 0; i < kPosts; ++i)
      Engine::Get().mailbox().Post([&, i] {
        if (std::this_thread::get_id() != mainThread) ++offThread;
        received.push_back(i);
      });
  });
  // Frames run while the other thread posts.
  for (int frame = 0; frame < 100000 && static_cast<int>(received.size()) < kPosts; ++frame) {
    // The limit on frames makes a lost post end in a failed size check below instead of an endless
    // loop.
    Engine::Get().Frame(1.0f / 30);
    std::this_thread::yield();
  }
  poster.join();
  // After the join no more posts can arrive, so this frame runs whatever is left and would also
  // reveal a call delivered twice.
  Engine::Get().Frame(1.0f / 30);
  ASSERT_EQ(static_cast<int>(received.size()), kPosts);
  EXPECT_EQ(offThread, 0);
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(received[static_cast<std::size_t>(i)], i);
}

TEST_F(MailboxTest, APostFromAPostedCallWaitsForTheNextFrameAndAFailingOneIsLogged) {
  int runs = 0;
  Engine::Get().mailbox().Post([&] {
    ++runs;
    Engine::Get().mailbox().Post([&] { ++runs; });
    // Thrown after the nested post, which is kept all the same and brings the count to 2 in the
    // second frame.
    throw std::runtime_error("reward lost");
  });
  Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(LogContains("posted call failed: reward lost"));
  Frames(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(MailboxTest, AResetDropsWhatWasPosted) {
  int runs = 0;
  Engine::Get().mailbox().Post([&] { ++runs; });
  Engine::Get().Reset();
  Frames(1);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace hatchery
