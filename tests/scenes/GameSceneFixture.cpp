#include "GameSceneFixture.h"

#include "platform/engine/Engine.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"

namespace hatchery::test {

void GameSceneFixture::SetUp() {
  EngineTest::SetUp();
  services.start();
  std::string base = services.baseUrl();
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
  ASSERT_NE(object, nullptr) << name << " is not on show";
  ASSERT_NE(object->GetComponent<Button>(), nullptr) << name;
  EXPECT_TRUE(object->GetComponent<Button>()->Click()) << name;
  Frames(3);
}

std::vector<std::string> GameSceneFixture::Errors() const {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.rfind("E ", 0) == 0) out.push_back(line);
  return out;
}

}  // namespace hatchery::test
