/*
 * Gives engine tests a clean start and ways to drive the engine by hand. SetUp points the process
 * at an empty folder, resets the shared state and captures the log; TearDown undoes this. The
 * helpers load a scene, run frames by count or by real time, and look up objects and log lines.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/engine/ProcessState.h"
#include "platform/system/ConfigDir.h"
#include "platform/system/Configuration.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Random.h"

namespace hatchery::test {

void EngineTest::SetUp() {
  // The process id keeps test programs that run side by side apart, and the counter separates the
  // tests within one.
  static int counter = 0;
  configDir = std::filesystem::temp_directory_path() /
              ("hatchery-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(configDir);
  SetConfigDir(configDir);
  PlayerPrefs::Reload();
  Configuration::ResetToDefaults();
  // A fixed seed gives every test the same random numbers.
  Random::InitState(12345);
  // A line is stored with its level in front, so level W and text "low" become "W low". The hook
  // holds this fixture's address, so TearDown must take it off.
  Log::SetHook([this](char level, std::string_view line) {
    log.push_back(std::string(1, level) + " " + std::string(line));
  });
  ResetProcessState();
}

void EngineTest::TearDown() {
  ResetProcessState();
  Log::SetHook(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(configDir, ec);
}

Scene& EngineTest::LoadScene(const std::string& name, SceneBuilder builder) {
  SceneRegistry::Register(name, std::move(builder));
  Engine::Get().LoadSceneNow(name);
  return *Engine::Get().activeScene();
}

void EngineTest::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Engine::Get().Frame(dt);
}

bool EngineTest::FramesUntil(const std::function<bool()>& done, float dt) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is checked before the clock, so one that already holds runs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Frames(1, dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineTest::FramesFor(std::chrono::milliseconds wall) {
  const auto end = std::chrono::steady_clock::now() + wall;
  while (std::chrono::steady_clock::now() < end) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

GameObject& EngineTest::Object(const std::string& name) {
  Scene* scene = Engine::Get().activeScene();
  GameObject* o = scene ? scene->FindIncludingInactive(name) : nullptr;
  if (!o) throw MissingObjectError(name);
  return *o;
}

bool EngineTest::LogContains(const std::string& part) const {
  for (auto& l : log)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace hatchery::test
