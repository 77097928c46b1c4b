/*
 * Drives the scratch panel's rewarded-video buttons in a test scene, finding everything by object
 * name. Build assembles and wires the scene, Open shows the panel, and Click and Watch then press
 * controls and step frames. State lives in the active scene and the global ad services, so Build
 * comes first, then Open.
 */
#include "VideoPanelFixture.h"

#include "ScratchPanelFixture.h"

#include <gtest/gtest.h>

#include "platform/ads/EngineAdService.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/sScratchPanel.h"
#include "scenes/AdsBindings.h"
#include "scenes/GameSceneParts.h"
#include "scenes/ScratchPanelBindings.h"

namespace hatchery::test {

void VideoPanelTest::SetUp() {
  EngineTest::SetUp();
  for (const char* service : {"Mediation", "EngineAds", "MobileAds"})
    Configuration::Set(std::string("TestAds.") + service + ".Length", "1");
}

void VideoPanelTest::Build() {
  LoadScene("VideoPanel", [](Scene& s) {
    ScratchPanelTest::BuildPanelAndManager(s);
    scenes::GameSceneParts parts;
    parts.scene = &s;
    parts.scratchPanel = s.FindIncludingInactive("ScratchPanel");
    scenes::BuildAds(parts);
    scenes::BindingTable table{scenes::ScratchPanelBindings(), scenes::ScratchVideoBindings(),
                               scenes::VideoRewardDoneBindings()};
    // Changes the table, so it has to run before Wire reads it.
    scenes::AddVideoButtonAfterReset(table);
    scenes::Wire(s, table);
  });
  Frames(1);
}

void VideoPanelTest::Open() {
  Object("ScratchPanel").SetActive(true);
  ComponentOf<sScratchPanel>("ScratchPanel").setSecondes();
  Frames(1);
}

bool VideoPanelTest::Click(const std::string& name) {
  GameObject* o = GameObject::Find(name);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  const bool clicked = b && b->Click();
  // The frame runs even when the click failed, so each call advances the game by 1/30 s.
  Engine::Get().Frame(1.0f / 30);
  return clicked;
}

bool VideoPanelTest::Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

std::string VideoPanelTest::VideoButton() {
  for (const char* button : {"ScratchButtRewardLite", "ScratchButtReward", "ScratchVideoButt"})
    if (Shown(button)) return button;
  return "";
}

std::string VideoPanelTest::AdOnScreen() {
  GameObject* kind = GameObject::Find("TestAdKind");
  if (!kind) return "";
  const std::string text = kind->RequireComponent<Text>().text;
  // Keeps what follows the separator: "Interstitial · mobile ad network" gives "mobile ad
  // network". The separator's size is counted in bytes, as find's result is.
  return text.substr(text.find("\u00b7 ") + std::string("\u00b7 ").size());
}

void VideoPanelTest::Watch(const std::string& control, const std::string& end) {
  ASSERT_TRUE(Click(control)) << control;
  ASSERT_NE(AdOnScreen(), "") << "no test ad after " << control;
  // Outlasts the 1 s ad length set in SetUp, so the close control is pressed after the ad has run;
  // any other end control is pressed at once.
  if (end == "TestAdClose") RunFor(1.1f);
  ASSERT_TRUE(Click(end)) << end;
  ASSERT_EQ(AdOnScreen(), "");
}

ads::TestMediationNetwork& VideoPanelTest::Mediation() {
  return dynamic_cast<ads::TestMediationNetwork&>(ads::MediationNetwork::Instance());
}

ads::TestEngineAdService& VideoPanelTest::EngineAds() {
  return dynamic_cast<ads::TestEngineAdService&>(ads::EngineAdService::Instance());
}

}  // namespace hatchery::test
