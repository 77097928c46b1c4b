// The real "GameScene", built without a window: every object the game code looks up by name is
// there with its component, and the pets panel's controls run without a scene error.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "core/CameraScript.h"
#include "core/DeviceBackButton.h"
#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/TRebirthPrice.h"
#include "core/Tutorial.h"
#include "eggs/Boosts.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/ButtEquip.h"
#include "pets/ButtTrash.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/AdmobManager.h"
#include "rewards/IronSourceAds.h"
#include "rewards/ObjReward.h"
#include "rewards/RewardHider.h"
#include "rewards/UnityRewardedVideoCaller.h"
#include "rewards/sScratchPanel.h"
#include "rewards/sStore.h"

namespace hatchery {
namespace {

// The component that a looked-up object must carry. Object asks only that the object exists.
enum class Kind { Object, Text, Image, Toggle };

// One name the game looks up, with the component that the object under it must have.
struct Looked {
  std::string name;
  Kind kind;
};

// Both ends are included and the numbers are not padded: "Egg" from 1 to 3 gives Egg1, Egg2 and
// Egg3. If from is greater than to, the list is empty.
std::vector<Looked> Numbered(const std::string& prefix, int from, int to, Kind kind) {
  std::vector<Looked> out;
  for (int i = from; i <= to; ++i) out.push_back({prefix + std::to_string(i), kind});
  return out;
}

// Every name that the game's components find at run time.
std::vector<Looked> LookedUpNames() {
  // These names fit no series and are spelled out. The check compares whole names, so the slashes
  // in "TxFrom0/1to0/2" are plain characters of one name and not a path through the scene.
  std::vector<Looked> names = {
      {"PetsScrollView", Kind::Object},    {"EquipButt", Kind::Image},      {"TxScratchButt", Kind::Text},
      {"TextEquip", Kind::Text},           {"TxPetName", Kind::Text},       {"GlobalText", Kind::Text},
      {"TextMakeShiny", Kind::Text},       {"PetsGlobal", Kind::Image},     {"TxFrom0/1to0/2", Kind::Text},
      {"BuyEquipedpriceText", Kind::Text}, {"TxAllPets", Kind::Text},       {"TxBuy", Kind::Text},
      {"TextCurrentEgg", Kind::Text},      {"LegendaryImage", Kind::Image}, {"MythicImage", Kind::Image},
      {"VIPImage", Kind::Image},
  };
  // The toggles are listed apart from their backgrounds and counts because the names do not follow
  // one pattern. "Toggle3EggOpen", for example, goes with "BG3Eggs" and "BGfirst3EggOpen", so one
  // cannot be built from the other.
  for (const char* toggle : {"Toggle3EggOpen", "ToggleFastOpen", "ToggleAutoOpen", "ToggleLegendaryCard",
                             "ToggleMythicCard", "ToggleVIPCard"})
    names.push_back({toggle, Kind::Toggle});
  // Each of the six toggles has two backgrounds, a "BG" one and a "BGfirst" one, which makes
  // twelve images.
  for (const char* background : {"BG3Eggs", "BGfirst3EggOpen", "BGFastOpen", "BGfirstFastOpen", "BGAutoOpen",
                                 "BGfirstAutoOpen", "BGLegendaryCard", "BGfirstLegendaryCard", "BGMythicCard",
                                 "BGfirstMythicCard", "BGVIPCard", "BGfirstVIPCard"})
    names.push_back({background, Kind::Image});
  // The strings must match the scene letter for letter, so a spelling changed here has to change
  // in the scene and in the lookups as well.
  for (const char* count : {"TxAvaliableOpen3Eggs", "TxAvaliableFastOpenEggs", "TxAvaliableAutoOpenEggs",
                            "TxAvaliableLegendaryCard", "TxAvaliableMythicCard", "TxAvaliableVIPCard"})
    names.push_back({count, Kind::Text});
  // The ranges set how many objects the scene must hold: 100 each of Slot, Pets and TxAddCoins, 30
  // PetPlaying and 16 RewardHider. Egg alone counts from 1. A change to the size of the grid or of
  // the reward board has to be made here too.
  for (auto list : {Numbered("Slot", 0, 99, Kind::Image), Numbered("Pets", 0, 99, Kind::Image),
                    Numbered("TxAddCoins", 0, 99, Kind::Text), Numbered("PetPlaying", 0, 29, Kind::Image),
                    Numbered("PetStat", 0, 5, Kind::Image), Numbered("NextPet", 0, 2, Kind::Image),
                    Numbered("Egg", 1, 3, Kind::Object), Numbered("RewardHider", 0, 15, Kind::Object)})
    names.insert(names.end(), list.begin(), list.end());
  return names;
}

using GameSceneContractTest = test::GameSceneFixture;

// Each name must belong to exactly one object. With two of the same name, a lookup by name could
// return the one the game code does not mean.
TEST_F(GameSceneContractTest, EveryLookedUpNameIsOneObjectWithItsComponent) {
  Scene& scene = Open();
  for (const Looked& l : LookedUpNames()) {
    int count = 0;
    // The comparison adds 1 for each object of that name, so the count tells a missing name (0)
    // from a repeated one (2 or more).
    scene.ForEachObject([&](GameObject& o) { count += o.name() == l.name; });
    EXPECT_EQ(count, 1) << l.name;
    // Hidden objects are included, since many of the names belong to panels that are closed once
    // the scene has started.
    GameObject* o = scene.FindIncludingInactive(l.name);
    // A missing object has already failed the count above. Skipping it avoids a null pointer and
    // lets the remaining names be checked in the same run.
    if (!o) continue;
    switch (l.kind) {
      case Kind::Object:
        break;
      case Kind::Text:
        EXPECT_NE(o->GetComponent<Text>(), nullptr) << l.name;
        break;
      case Kind::Image:
        EXPECT_NE(o->GetComponent<Image>(), nullptr) << l.name;
        break;
      case Kind::Toggle:
        EXPECT_NE(o->GetComponent<Toggle>(), nullptr) << l.name;
        break;
    }
  }
  // Find, unlike FindIncludingInactive, does not return an object that is hidden, so this checks
  // that the list is active and not merely present.
  ASSERT_NE(scene.Find("PetsScrollView"), nullptr) << "the pets list must be open while the scene starts";
}

// Collects the pointer fields of the scene's components in one list and checks each for null, then
// checks that fields which must agree name the same object. Nothing finds the fields by itself, so
// a new reference in a component has to be added to the list by hand.
TEST_F(GameSceneContractTest, EveryReferenceTheComponentsKeepIsSet) {
  Scene& scene = Open();
  auto& pets = ComponentOf<Pets>("PetsScrollView");
  // Some objects carry more than one component: PetsScrollView has Pets and SlotsManager,
  // EggsBuyPanel has the shop and Boosts, GameManager also has the clock, and Ads has both ad
  // managers. Each is therefore fetched by its type as well as by its object's name.
  auto& colours = ComponentOf<SlotsManager>("PetsScrollView");
  auto& trash = ComponentOf<ButtTrash>("TrashButt");
  auto& equip = ComponentOf<ButtEquip>("EquipButt");
  auto& shop = ComponentOf<sEggsBuyButt>("EggsBuyPanel");
  auto& boosts = ComponentOf<Boosts>("EggsBuyPanel");
  auto& level = ComponentOf<TRebirthPrice>("TxLevelUpPrice");
  auto& gm = ComponentOf<GameManager>("GameManager");
  auto& tutorial = ComponentOf<Tutorial>("TutorialPanel");
  auto& camera = ComponentOf<CameraScript>("MainCamera");
  auto& back = ComponentOf<DeviceBackButton>("DeviceBackButton");
  auto& clock = ComponentOf<GetCurrentTime>("GameManager");
  auto& scratch = ComponentOf<sScratchPanel>("ScratchPanel");
  auto& board = ComponentOf<ObjReward>("RewardBoard");
  auto& store = ComponentOf<sStore>("StorePanel");
  auto& mediation = ComponentOf<IronSourceAds>("Ads");
  auto& mobile = ComponentOf<AdmobManager>("Ads");
  auto& engineAds = ComponentOf<UnityRewardedVideoCaller>("ScratchVideoButt");
  // The fields point to different types, and const void* lets them share one list, as only null
  // matters here. The pointers are copied now, after the scene has opened, so the list holds what
  // the fields contain at that moment. The label is what a failure prints.
  std::vector<std::pair<const char*, const void*>> refs = {
      {"Pets.PanelPetName", pets.PanelPetName},
      {"Pets.EquipButt", pets.EquipButt},
      {"Pets.MakeShinyButt", pets.MakeShinyButt},
      {"Pets.BGUpgradeButt", pets.BGUpgradeButt},
      {"Pets.DeleteButt1", pets.DeleteButt1},
      {"Pets.ShinyPanel", pets.ShinyPanel},
      {"Pets.TextLvLs", pets.TextLvLs},
      {"SlotsManager.EquipButt", colours.EquipButt},
      {"SlotsManager.DeleteButt1", colours.DeleteButt1},
      {"SlotsManager.TextLvLs", colours.TextLvLs},
      {"ButtTrash.PanelPetName", trash.PanelPetName},
      {"ButtTrash.EquipButt", trash.EquipButt},
      {"ButtTrash.MakeShinyButt", trash.MakeShinyButt},
      {"ButtTrash.BGUpgradeButt", trash.BGUpgradeButt},
      {"ButtTrash.DeleteButt1", trash.DeleteButt1},
      {"ButtEquip.AddEquipedPanel", equip.AddEquipedPanel},
      {"ButtEquip.MakeShinyButt", equip.MakeShinyButt},
      {"ButtEquip.BGUpgradeButt", equip.BGUpgradeButt},
      {"sEggsBuyButt.PanelDeleteSomePets3", shop.PanelDeleteSomePets3},
      {"sEggsBuyButt.PanelNoEngouchCoins", shop.PanelNoEngouchCoins},
      {"sEggsBuyButt.BoostsICON", shop.BoostsICON},
      {"sEggsBuyButt.RightButton", shop.RightButton},
      {"sEggsBuyButt.LeftButton", shop.LeftButton},
      {"sEggsBuyButt.TxEggPrice", shop.TxEggPrice},
      {"sEggsBuyButt.ObjTxEggPrice", shop.ObjTxEggPrice},
      {"sEggsBuyButt.PanelReqLvL", shop.PanelReqLvL},
      {"sEggsBuyButt.TextReqLVL", shop.TextReqLVL},
      {"sEggsBuyButt.EXPup", shop.EXPup},
      {"sEggsBuyButt.EXPup2", shop.EXPup2},
      {"sEggsBuyButt.EXPup3", shop.EXPup3},
      {"sEggsBuyButt.TxEXPup", shop.TxEXPup},
      {"sEggsBuyButt.TxEXPup2", shop.TxEXPup2},
      {"sEggsBuyButt.TxEXPup3", shop.TxEXPup3},
      {"sEggsBuyButt.PetStats5", shop.PetStats5},
      {"sEggsBuyButt.SleepyEggsGroup", shop.SleepyEggsGroup},
      {"sEggsBuyButt.TxSleepyEggsTime", shop.TxSleepyEggsTime},
      {"sEggsBuyButt.WakeUpPanel", shop.WakeUpPanel},
      {"sEggsBuyButt.NeedMoreGemsPanel", shop.NeedMoreGemsPanel},
      {"sEggsBuyButt.EGGsSlider", shop.EGGsSlider},
      {"sEggsBuyButt.TxEGGsSlider", shop.TxEGGsSlider},
      {"Boosts.TxEggPrice", boosts.TxEggPrice},
      {"Boosts.TxBuyButt", boosts.TxBuyButt},
      {"TRebirthPrice.LvL", level.LvL},
      {"TRebirthPrice.CrLvL", level.CrLvL},
      {"TRebirthPrice.nxtLvL", level.nxtLvL},
      {"TRebirthPrice.txEXP", level.txEXP},
      {"TRebirthPrice.ReqUpPriceSlider", level.ReqUpPriceSlider},
      {"TRebirthPrice.ReqEXPSlider", level.ReqEXPSlider},
      {"TRebirthPrice.LevelUpButt", level.LevelUpButt},
      {"TRebirthPrice.TrueCoinsTrue", level.TrueCoinsTrue},
      {"TRebirthPrice.TrueCoinsFalse", level.TrueCoinsFalse},
      {"TRebirthPrice.TrueEXPTrue", level.TrueEXPTrue},
      {"TRebirthPrice.TrueEXPFalse", level.TrueEXPFalse},
      {"GameManager.StartingPanel", gm.StartingPanel},
      {"GameManager.tutorail", gm.tutorail},
      {"GameManager.WorldBG", gm.WorldBG},
      {"GameManager.WorldTOP", gm.WorldTOP},
      {"GameManager.ScratchesRedCircle", gm.ScratchesRedCircle},
      {"GameManager.TxScratchesRedCircle", gm.TxScratchesRedCircle},
      {"GameManager.LuckyMan", gm.LuckyMan},
      {"GameManager.LuckyManLite", gm.LuckyManLite},
      {"GameManager.TxLvL", gm.TxLvL},
      {"GameManager.ReqUpPriceSlider", gm.ReqUpPriceSlider},
      {"GameManager.OfflineTimePanel", gm.OfflineTimePanel},
      {"GameManager.TxOfflineCoins", gm.TxOfflineCoins},
      {"GameManager.RewardPanel", gm.RewardPanel},
      {"GameManager.NormalSaveIMG", gm.NormalSaveIMG},
      {"GameManager.InSaveIMG", gm.InSaveIMG},
      {"GameManager.TEXTSuccSAVE", gm.TEXTSuccSAVE},
      {"Tutorial.Arrow1", tutorial.Arrow1},
      {"Tutorial.Arrow2", tutorial.Arrow2},
      {"Tutorial.Arrow3", tutorial.Arrow3},
      {"Tutorial.Arrow4", tutorial.Arrow4},
      {"Tutorial.Arrow5", tutorial.Arrow5},
      {"Tutorial.Arrow6", tutorial.Arrow6},
      {"Tutorial.Arrow7", tutorial.Arrow7},
      {"Tutorial.Arrow8", tutorial.Arrow8},
      {"CameraScript.rink", camera.rink},
      {"DeviceBackButton.PetsPanel", back.PetsPanel},
      {"DeviceBackButton.RebirthsPanel", back.RebirthsPanel},
      {"DeviceBackButton.EggsBuyPanel", back.EggsBuyPanel},
      {"DeviceBackButton.ScratchPanel", back.ScratchPanel},
      {"DeviceBackButton.StorePanel", back.StorePanel},
      {"DeviceBackButton.SettingsPanel", back.SettingsPanel},
      {"DeviceBackButton.LeaderBoardPanel", back.LeaderBoardPanel},
      {"GetCurrentTime.ScratchPanel", clock.ScratchPanel},
      {"GetCurrentTime.oResetScratchPanel", clock.oResetScratchPanel},
      {"sScratchPanel.TxScratchTimeCountDown", scratch.TxScratchTimeCountDown},
      {"sScratchPanel.TxReward0to16", scratch.TxReward0to16},
      {"sScratchPanel.Tx20Gem", scratch.Tx20Gem},
      {"sScratchPanel.TxAvailableScratches", scratch.TxAvailableScratches},
      {"sScratchPanel.MythicPetRewardPanel", scratch.MythicPetRewardPanel},
      {"sScratchPanel.MythixPetReward", scratch.MythixPetReward},
      {"sScratchPanel.ResetPanel", scratch.ResetPanel},
      {"sScratchPanel.ButtResetRewards", scratch.ButtResetRewards},
      {"sScratchPanel.ButtReward0to16", scratch.ButtReward0to16},
      {"ObjReward.ButtReward0to16", board.ButtReward0to16},
      {"ObjReward.ButtResetRewards", board.ButtResetRewards},
      {"ObjReward.TxScratches", board.TxScratches},
      {"ObjReward.TxReward0to16", board.TxReward0to16},
      {"ObjReward.RewardHider", board.RewardHider},
      {"ObjReward.MythicPetRewardPanel", board.MythicPetRewardPanel},
      {"GameManager.DoYouLikeTheGame", gm.DoYouLikeTheGame},
      {"GameManager.YouHavePlayedFor10Minutes", gm.YouHavePlayedFor10Minutes},
      {"GameManager.RateUsPanel", gm.RateUsPanel},
      {"GameManager.inputReview", gm.inputReview},
      {"GameManager.SocialsMediaCheckingPanel", gm.SocialsMediaCheckingPanel},
      {"GameManager.TxSocialsMediaCheckingPanel", gm.TxSocialsMediaCheckingPanel},
      {"GameManager.SocialsMediaCheckingLoadingIMG", gm.SocialsMediaCheckingLoadingIMG},
      {"GameManager.SocialsMediaCheckingInvalidIMG", gm.SocialsMediaCheckingInvalidIMG},
      {"GameManager.SocialsMediaCheckingTrueIMG", gm.SocialsMediaCheckingTrueIMG},
      {"GameManager.GemsRewardPanel", gm.GemsRewardPanel},
      {"GameManager.TxGemsRewardPanel", gm.TxGemsRewardPanel},
      {"GameManager.Gems3discordRewarded", gm.Gems3discordRewarded},
      {"GameManager.Gems3discordReward", gm.Gems3discordReward},
      {"GameManager.Gems3youtubeRewarded", gm.Gems3youtubeRewarded},
      {"GameManager.Gems3youtubeReward", gm.Gems3youtubeReward},
      {"sStore.item100", store.item100},
      {"sStore.item220", store.item220},
      {"sStore.item450", store.item450},
      {"sStore.item1000", store.item1000},
      {"sStore.item2200", store.item2200},
      {"sStore.item5000", store.item5000},
      {"sStore.Price100", store.Price100},
      {"sStore.Price220", store.Price220},
      {"sStore.Price450", store.Price450},
      {"sStore.Price1000", store.Price1000},
      {"sStore.Price2200", store.Price2200},
      {"sStore.Price5000", store.Price5000},
      {"sStore.SuccessfulPurchasePanel", store.SuccessfulPurchasePanel},
      {"sStore.TxPurchaseAmount", store.TxPurchaseAmount},
      {"sStore.TxPurchaseProblem", store.TxPurchaseProblem},
      {"IronSourceAds.luckyPanelRewardedVideoDone", mediation.luckyPanelRewardedVideoDone},
      {"IronSourceAds.ScratchButtReward", mediation.ScratchButtReward},
      {"IronSourceAds.ScratchButtRewardLite", mediation.ScratchButtRewardLite},
      {"IronSourceAds.TxAvailableScratches", mediation.TxAvailableScratches},
      {"IronSourceAds.RewardHider", mediation.RewardHider},
      {"UnityRewardedVideoCaller.ScratchButtReward", engineAds.ScratchButtReward},
      {"UnityRewardedVideoCaller.ScratchButtRewardLite", engineAds.ScratchButtRewardLite},
      {"UnityRewardedVideoCaller.RewardedPanleDone", engineAds.RewardedPanleDone},
      {"UnityRewardedVideoCaller.RewardHider", engineAds.RewardHider},
      {"AdmobManager.Txx2CoinsVideoCountdown", mobile.Txx2CoinsVideoCountdown},
      {"AdmobManager.x2VideoPanel", mobile.x2VideoPanel},
      {"AdmobManager.ObjTxX2", mobile.ObjTxX2},
      {"AdmobManager.TxOfflineCoins", mobile.TxOfflineCoins},
      {"GameManager.Txx2CoinsVideoCountdown", gm.Txx2CoinsVideoCountdown},
      {"GameManager.TxLoadingvideo", gm.TxLoadingvideo},
      {"GameManager.x2VideoPanel", gm.x2VideoPanel},
      {"GameManager.ObjTxX2", gm.ObjTxX2},
  };
  // The board keeps three arrays of sixteen, which adds 48 entries. The sixteen entries of an
  // array share one label, so a failure names the array but not the index.
  for (std::size_t i = 0; i < 16; ++i) {
    refs.push_back({"ObjReward.RewardSlots", board.RewardSlots[i]});
    refs.push_back({"ObjReward.RewardHiders", board.RewardHiders[i]});
    refs.push_back({"ObjReward.RewardsTexts", board.RewardsTexts[i]});
  }
  // The board's own RewardHider goes in first, at index 0, and the sixteen cells follow at 1 to
  // 16. The check of the ids at the end of the test relies on this order.
  std::vector<RewardHider*> hiders{&ComponentOf<RewardHider>("RewardBoard")};
  for (int i = 0; i < 16; ++i) hiders.push_back(&ComponentOf<RewardHider>("RewardHider" + std::to_string(i)));
  // Seventeen components with six fields each add 102 entries. As with the arrays, the label does
  // not tell which of the seventeen has the null field.
  for (RewardHider* h : hiders) {
    refs.push_back({"RewardHider.ScartchButt", h->ScartchButt});
    refs.push_back({"RewardHider.Scratches0to16Butt", h->Scratches0to16Butt});
    refs.push_back({"RewardHider.MythicPetRewardPanel", h->MythicPetRewardPanel});
    refs.push_back({"RewardHider.AvailableScratches", h->AvailableScratches});
    refs.push_back({"RewardHider.Scratches0to16", h->Scratches0to16});
    refs.push_back({"RewardHider.GemsRewardScratch", h->GemsRewardScratch});
  }
  // EXPECT rather than ASSERT lets one run report every field that is null.
  for (const auto& [field, value] : refs) EXPECT_NE(value, nullptr) << field;
  // The text the egg purchase reads is the buy button's own label.
  EXPECT_EQ(boosts.TxBuyButt, scene.FindIncludingInactive("TxBuy")->GetComponent<Text>());
  // Both fields must name the same object, because the camera would otherwise fit itself to
  // something other than the background that the GameManager holds.
  EXPECT_EQ(gm.WorldBG, camera.rink) << "the camera fits the world's background";
  // The board, its cells and the panel name one collect button, one reset button, one prize panel.
  EXPECT_EQ(board.ButtReward0to16, scratch.ButtReward0to16);
  EXPECT_EQ(board.ButtResetRewards, scratch.ButtResetRewards);
  EXPECT_EQ(board.MythicPetRewardPanel, scratch.MythicPetRewardPanel);
  // The clock and the scratch panel each keep their own field for the reset panel. If they named
  // different objects, one could show a panel that the other does not know of.
  EXPECT_EQ(clock.oResetScratchPanel, scratch.ResetPanel);
  // This loop includes the board's own RewardHider, so all seventeen must share the scratch
  // panel's collect button and its text.
  for (RewardHider* h : hiders) {
    EXPECT_EQ(h->Scratches0to16Butt, scratch.ButtReward0to16);
    EXPECT_EQ(h->Scratches0to16, scratch.TxReward0to16);
  }
  // The cell RewardHider0 is at index 1, so cell i is found at i + 1: index 1 must have id 0 and
  // index 16 must have id 15. The id of the board's own component at index 0 is not checked.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(hiders[static_cast<std::size_t>(i) + 1]->id, i);
}

// Walks through the pets panel as a player would, in one long run, so each step starts from the
// state the last one left. Besides the checks along the way, the log must hold no error at the
// end.
TEST_F(GameSceneContractTest, PetsPanelControlsRunWithoutSceneErrors) {
  // Ten copies and one other pet make eleven, so the slots from Slot0 to Slot10 are filled, and
  // the two deletions below must leave nine.
  for (int i = 0; i < 10; ++i) PetsAdder::AddPet("Tree", "Rare", 20);
  PetsAdder::AddPet("BubbleGrass", "Common", 10);
  Open();
  RunFor(3);
  // The panel has to be opened first, since Click fails on a control that is not on show.
  Click("PetsButt");

  // The equip-slot offer opens with its texts.
  Click("Slot0");
  Click("AddSlotButt");
  // The test stops here if the offer did not open, because the next line uses the result of a
  // lookup that finds only objects on show.
  ASSERT_NE(GameObject::Find("AddEquipedPanel"), nullptr);
  // The text is worked out when the offer opens: no pet is equipped, there are two places, and the
  // offer raises them to three. The object keeps the name "TxFrom0/1to0/2" whatever its text says.
  EXPECT_EQ(GameObject::Find("TxFrom0/1to0/2")->GetComponent<Text>()->text, "from  0/2  to  0/3");
  Click("AddEquipedClose");
  EXPECT_EQ(GameObject::Find("AddEquipedPanel"), nullptr);

  // The trash button keeps the selection while it hides the equip button, both ways.
  Click("Slot0");
  // The first press switches to deleting and the second back to selecting, with Slot0 selected
  // throughout. The third press, below, therefore enters deleting mode again.
  Click("TrashButt");
  Click("TrashButt");
  // Deleting mode with a pet still selected: marks colour their slots, the delete button works.
  Click("TrashButt");
  // The last filled slot is marked before a lower one, so the deletion is tried on marks that were
  // not made in slot order.
  Click("Slot10");
  Click("Slot3");
  // Both slots are checked, since marking the second must not take the colour from the first.
  EXPECT_EQ(GameObject::Find("Slot3")->GetComponent<Image>()->color, SlotsManager::RedColor);
  EXPECT_EQ(GameObject::Find("Slot10")->GetComponent<Image>()->color, SlotsManager::RedColor);
  Click("DeleteButt1");
  // Eleven pets less the two marked ones. Pet 0, which was selected but not marked, must not be
  // counted among the deleted.
  EXPECT_EQ(Pets::PetsNumber, 9);

  // The trash button is still red after the deletion: one press turns it back to selecting.
  Click("TrashButt");
  // In deleting mode this click would mark the pet. The name shown next tells that the slot
  // selects again, and that a Tree stands there after the lower slots have lost a pet.
  Click("Slot1");
  // Find returns null for a hidden label, and the next line would then use a null pointer.
  ASSERT_NE(GameObject::Find("TxPetName"), nullptr);
  EXPECT_EQ(GameObject::Find("TxPetName")->GetComponent<Text>()->text, "Tree");
  // For the equip and upgrade buttons the test asks only that they are on show, that their clicks
  // are accepted and that no error is logged. What they do to the pet is not checked here.
  Click("EquipButt");
  Click("UpgradeButt");
  Click("PetsClose");
  // Errors caught and logged during any of the clicks would not stop the test by themselves, so
  // the log is read once at the end.
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneContractTest, TenCopiesBecomeOneShinyPet) {
  // All ten pets have the same name, rarity and value, so any of them counts as a copy of the one
  // selected in Slot0.
  for (int i = 0; i < 10; ++i) PetsAdder::AddPet("Tree", "Rare", 20);
  Open();
  RunFor(3);
  Click("PetsButt");
  Click("Slot0");
  Click("MakeShinyButt");
  // The button only opens the panel, and the pets are merged by the confirm button on it, so the
  // test cannot go on without the panel.
  ASSERT_NE(GameObject::Find("ShinyPanel"), nullptr);
  Click("ShinyConfirm");
  // Confirming must also close the panel.
  EXPECT_EQ(GameObject::Find("ShinyPanel"), nullptr);
  // Ten pets go in and one comes out: the copies are used up, and the new pet takes index 0 under
  // the name "Tree2", the old name with a 2 added.
  EXPECT_EQ(Pets::PetsNumber, 1);
  EXPECT_EQ(Pets::petName[0], "Tree2");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
