// Pets above the first tier carry a mark on each of their pictures in the real "GameScene", since the
// three tiers of a species share one picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "pets/PetsAdder.h"
#include "platform/ui/Image.h"

namespace hatchery {
namespace {

class TierMarkTest : public test::GameSceneFixture {
 protected:
  static std::string ImageSprite(const std::string& name) { return ComponentOf<Image>(name).sprite.name; }
  static std::string RendererSprite(const std::string& name) {
    return ComponentOf<SpriteRenderer>(name).sprite.name;
  }
};

TEST_F(TierMarkTest, EachPictureOfAPetAboveTheFirstTierCarriesItsTier) {
  PetsAdder::AddPet("Tree3", "Rare", 300);
  PetsAdder::AddPet("Tree2", "Rare", 100);
  PetsAdder::AddPet("Tree", "Rare", 20);
  Open();
  RunFor(3);
  Click("PetsButt");
  Click("Slot0");
  Click("EquipButt");
  Frames(2);

  // The grid, highest rate first.
  EXPECT_EQ(ImageSprite("Pets0"), "Tree");
  EXPECT_EQ(ImageSprite("SlotTier0"), "TierMark3");
  EXPECT_EQ(ImageSprite("SlotTier1"), "TierMark2");
  EXPECT_EQ(ImageSprite("SlotTier2"), "");
  EXPECT_EQ(ImageSprite("SlotTier3"), "");
  // The selected pet, and the playing "Tree3" on its place and walking in the world.
  EXPECT_EQ(ImageSprite("PetsGlobalTier"), "TierMark3");
  EXPECT_EQ(ImageSprite("PetPlayingTier0"), "TierMark3");
  EXPECT_EQ(ImageSprite("PetPlayingTier1"), "");
  EXPECT_EQ(RendererSprite("WanderingPetTier0"), "TierMark3");
  EXPECT_EQ(RendererSprite("WanderingPetTier1"), "");

  Click("Slot2");
  EXPECT_EQ(ImageSprite("PetsGlobalTier"), "");
  Click("Slot1");
  EXPECT_EQ(ImageSprite("PetsGlobalTier"), "TierMark2");
  // An empty place keeps no mark once its pet is gone.
  Click("Slot0");
  Click("EquipButt");
  Frames(2);
  EXPECT_EQ(ImageSprite("PetPlayingTier0"), "");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
