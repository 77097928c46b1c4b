/*
 * Creates the back key's object and fills its panel fields from one table of member pointers.
 */
#include "scenes/BackKeyPanels.h"

#include "platform/engine/Errors.h"

namespace hatchery::scenes {

const std::vector<BackKeyPanel>& BackKeyPanels() {
  static const std::vector<BackKeyPanel> panels = {
      {&DeviceBackButton::PetsPanel, "PetsScrollView"},
      {&DeviceBackButton::RebirthsPanel, "RebirthsPanel"},
      {&DeviceBackButton::EggsBuyPanel, "EggsBuyPanel"},
      {&DeviceBackButton::ScratchPanel, "ScratchPanel"},
      {&DeviceBackButton::StorePanel, "StorePanel"},
      {&DeviceBackButton::SettingsPanel, "SettingsPanel"},
      {&DeviceBackButton::LeaderBoardPanel, "LeaderBoardPanel"},
  };
  return panels;
}

void BuildBackKey(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  auto& backKey = scene.CreateObject("DeviceBackButton").AddComponent<DeviceBackButton>();
  for (const BackKeyPanel& panel : BackKeyPanels()) {
    // Panels may be hidden while the scene is built, so the search must include inactive objects.
    GameObject* object = scene.FindIncludingInactive(panel.object);
    if (!object) throw MissingObjectError(panel.object);
    // The member pointer selects the field: the first row puts "PetsScrollView" into `PetsPanel`.
    backKey.*panel.field = object;
  }
}

}  // namespace hatchery::scenes
