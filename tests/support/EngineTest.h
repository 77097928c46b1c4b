#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace hatchery::test {

// A fresh process state, a private config folder and a captured log for every test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds a scene from a builder given here and makes it active.
  Scene& LoadScene(const std::string& name, SceneBuilder builder);
  void Frames(int count, float dt = 1.0f / 30);
  void RunFor(float seconds) { Engine::Get().RunFor(seconds); }
  // Frames of dt until `done` holds, for an answer that comes in real time (a request to the local
  // services) while the frames run in game time; false after 30 s.
  bool FramesUntil(const std::function<bool()>& done, float dt = 1.0f / 30);
  // Frames for a stretch of real time, so that requests which are out have time to arrive.
  void FramesFor(std::chrono::milliseconds wall);
  bool LogContains(const std::string& part) const;
  // An object of the active scene, hidden or not; a missing one is a missing-object error.
  static GameObject& Object(const std::string& name);
  template <class T>
  static T& ComponentOf(const std::string& name) {
    return Object(name).RequireComponent<T>();
  }

  std::vector<std::string> log;
  std::filesystem::path configDir;
};

}  // namespace hatchery::test
