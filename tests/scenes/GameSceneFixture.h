#pragma once
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "support/EngineTest.h"
#include "support/ServicesProcess.h"

namespace hatchery::test {

// The real "GameScene", built without a window, with the local services answering its requests.
class GameSceneFixture : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Scene& Open();
  // A click as a player makes it: only on a control that is on show.
  void Click(const std::string& name);
  std::vector<std::string> Errors() const;

  ServicesProcess services;
};

}  // namespace hatchery::test
