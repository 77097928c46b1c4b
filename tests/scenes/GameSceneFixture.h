#pragma once
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "scenes/Bindings.h"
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

// Every control of the table fires the calls of its row, in order, and nothing else; every handler is
// run, shown or not (what a call does on a hidden panel is not the question here).
void ExpectEachControlFiresItsRow(Scene& scene, const scenes::BindingTable& table);
// The table lines ("|" first) of the README section under `heading`.
std::vector<std::string> ReadmeTableLines(const std::string& heading);

}  // namespace hatchery::test
