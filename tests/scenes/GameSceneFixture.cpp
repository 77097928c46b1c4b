/*
 * Opens the game scene against local services and lets tests click its controls by name and read
 * the errors it logged. SetUp starts the services before a test calls Open, so requests made by
 * the scene have somewhere to go. The table helper works apart from Click: it watches the bindings
 * and runs the handlers itself.
 */
#include "GameSceneFixture.h"

#include "platform/engine/Engine.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "support/SourceTree.h"

namespace hatchery::test {

void GameSceneFixture::SetUp() {
  EngineTest::SetUp();
  services.start();
  std::string base = services.baseUrl();
  // Drops the last five characters, so "host/db/" becomes "host". The address must end in "/db/".
  base.resize(base.size() - std::string("/db/").size());
  Configuration::UseLocalServices(base);
}

void GameSceneFixture::TearDown() {
  services.stop();
  EngineTest::TearDown();
}

Scene& GameSceneFixture::Open() {
  Engine::Get().LoadSceneNow("GameScene");
  return *Engine::Get().activeScene();
}

void GameSceneFixture::Click(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  // A failed ASSERT leaves only Click, and the calling test goes on.
  ASSERT_NE(object, nullptr) << name << " is not on show";
  ASSERT_NE(object->GetComponent<Button>(), nullptr) << name;
  EXPECT_TRUE(object->GetComponent<Button>()->Click()) << name;
  // Three frames let the effects of the click show before the caller looks.
  Frames(3);
}

std::vector<std::string> GameSceneFixture::Errors() const {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.rfind("E ", 0) == 0) out.push_back(line);
  return out;
}

void ExpectEachControlFiresItsRow(Scene& scene, const scenes::BindingTable& table) {
  std::vector<std::string> fired;
  scenes::WatchBindings(
      [&](const std::string& control, const std::string& call) { fired.push_back(control + ": " + call); });
  for (const scenes::Section& section : table)
    for (const scenes::Row& row : section.rows)
      for (const std::string& control : row.controls.names) {
        SCOPED_TRACE(control);
        // Hidden controls are found too, and their handlers are run directly because Click would
        // refuse them.
        GameObject* object = scene.FindIncludingInactive(control);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        fired.clear();
        for (const auto& handler : button->onClick) Engine::Guard("test", handler);
        std::vector<std::string> expected;
        for (const scenes::Call& call : row.calls) expected.push_back(control + ": " + call.text);
        EXPECT_EQ(fired, expected);
        // Catches a handler that reports nothing to the watcher and so leaves the list of calls
        // unchanged.
        EXPECT_EQ(button->onClick.size(), row.calls.size()) << "a handler that is not in the table";
      }
  scenes::WatchBindings(nullptr);
}

std::vector<std::string> ReadmeTableLines(const std::string& heading) {
  std::vector<std::string> lines;
  for (const std::string& line : ReadmeSection(heading))
    if (line.rfind("|", 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace hatchery::test
