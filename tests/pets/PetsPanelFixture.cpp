/*
 * Loads a scene holding just the playing-pets bar and the pets panel, then looks up the components
 * the tests use. The inventory is static, so AddPets works before or after Build, whereas the
 * component pointers and the lookups by name need the scene.
 */
#include "PetsPanelFixture.h"

#include "pets/PetsAdder.h"
#include "platform/ui/Button.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::test {

void PetsPanelTest::SetUp() { EngineTest::SetUp(); }

// May be called again within a test; each call replaces the pointers with those of the new scene.
void PetsPanelTest::Build() {
  LoadScene("PetsPanel", [](Scene& s) {
    scenes::GameSceneParts parts;
    parts.scene = &s;
    scenes::BuildPlayingPetsBar(parts);
    scenes::BuildPetsPanel(parts);
    // Wiring follows both build steps, so the objects it connects already exist.
    scenes::Wire(s, scenes::GameSceneSection("PetsScrollView"));
  });
  pets = &Object("PetsScrollView").RequireComponent<Pets>();
  slots = &Object("PetsScrollView").RequireComponent<SlotsManager>();
  equipPanel = &Object("PetsScrollView").RequireComponent<TAddEquipedPanel>();
  trash = &Object("TrashButt").RequireComponent<ButtTrash>();
  equip = &Object("EquipButt").RequireComponent<ButtEquip>();
  upgrade = &Object("UpgradeButt").RequireComponent<ButtUpgrade>();
  selectedRate = &Object("GlobalText").RequireComponent<PetsAddCoins>();
  Frames(1);
}

Text& PetsPanelTest::Label(const std::string& name) { return Object(name).RequireComponent<Text>(); }
Image& PetsPanelTest::Picture(const std::string& name) { return Object(name).RequireComponent<Image>(); }
// A failed ASSERT returns from this helper only; the calling test carries on.
void PetsPanelTest::OpenEquipSlotOffer() {
  ASSERT_TRUE(Object("AddSlotButt").RequireComponent<Button>().Click());
  ASSERT_TRUE(TAddEquipedPanel::AddEquipedPanelsetActive);
}

void PetsPanelTest::AddPets(const std::string& name, const std::string& rarity, long long rate, int count) {
  for (int i = 0; i < count; ++i) PetsAdder::AddPet(name, rarity, rate);
}

}  // namespace hatchery::test
