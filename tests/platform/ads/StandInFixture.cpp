/*
 * Finds objects of the live scene by name and treats them as a player would: TextOf and Click both
 * go through Shown, so a hidden object counts as absent.
 */
#include "platform/ads/StandInFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hatchery::test {

void StandInFixture::SetUp() {
  EngineTest::SetUp();
  LoadScene("Game", [](Scene& s) { s.CreateObject("World"); });
}

GameObject* StandInFixture::Shown(const std::string& name) {
  GameObject* o = GameObject::Find(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

std::string StandInFixture::TextOf(const std::string& name) {
  GameObject* o = Shown(name);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  // Names the missing label in the text, so a failed comparison tells which one.
  return t ? t->text : "<no label " + name + ">";
}

bool StandInFixture::Click(const std::string& name) {
  GameObject* o = Shown(name);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  return b && b->Click();
}

void StandInFixture::LoadOtherScene() {
  LoadScene("Other", [](Scene& s) { s.CreateObject("Elsewhere"); });
}

}  // namespace hatchery::test
