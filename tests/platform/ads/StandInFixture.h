#pragma once
#include <string>
#include <vector>

#include "platform/system/Configuration.h"
#include "support/EngineTest.h"

namespace hatchery::test {

// A live scene for the stand-ins to show their layers in, and the pointer's view of them: what is
// on screen, what it says, and clicks on controls found by name.
class StandInFixture : public EngineTest {
 protected:
  void SetUp() override;

  static void Set(const std::string& key, const std::string& value) { Configuration::Set(key, value); }
  // The object when it is shown (active in the active scene).
  static GameObject* Shown(const std::string& name);
  static std::string TextOf(const std::string& name);
  // Clicks the named control as a player would; false when it is not there to click.
  static bool Click(const std::string& name);
  void LoadOtherScene();

  std::vector<std::string> trace;
};

}  // namespace hatchery::test
