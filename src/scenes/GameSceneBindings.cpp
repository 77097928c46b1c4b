/*
 * Builds the table of calls that each control of the game scene makes, as data for Wire to apply
 * once the objects exist. One function per panel returns a section: a root name, and rows pairing
 * control names with calls in the order they should run. PartSections gathers these with the
 * sections other headers supply. GameSceneBindings then adds the rewards sections and edits the
 * result, while GameSceneSection picks out one unedited section. Controls and objects are given by
 * name, so a rename in a builder must be repeated here.
 */
#include "scenes/GameSceneBindings.h"

#include <stdexcept>

#include "core/CoinsBar.h"
#include "core/CoinsXup.h"
#include "core/GameManager.h"
#include "core/TRebirthPrice.h"
#include "eggs/Boosts.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/ButtEquip.h"
#include "pets/ButtSetImagess.h"
#include "pets/ButtTrash.h"
#include "pets/ButtUpgrade.h"
#include "pets/Pets.h"
#include "pets/PetsAddCoins.h"
#include "pets/SlotsManager.h"
#include "pets/TAddEquipedPanel.h"
#include "rewards/sScratchPanel.h"
#include "scenes/AdsBindings.h"
#include "scenes/ConnectivityPanels.h"
#include "scenes/DeveloperBindings.h"
#include "scenes/LeaderboardBindings.h"
#include "scenes/PointerModeBar.h"
#include "scenes/RewardsBindings.h"
#include "scenes/SavingBindings.h"
#include "scenes/ScratchPanelBindings.h"
#include "scenes/SettingsBindings.h"
#include "scenes/StorePageLink.h"
#include "scenes/TutorialSteps.h"

namespace hatchery::scenes {

namespace {

// The grid's colours after a click: the trash button hides the equip button while it keeps the
// selection, and then the component's refresh would stop at the hidden equip label.
Call SlotColours() {
  // SelectedColor is the choice while EquipButt is on show, and SelectedColorStatic the one for
  // when it is hidden.
  return WhileShown("EquipButt", HATCHERY_METHOD(SlotsManager, SelectedColor),
                    HATCHERY_METHOD(SlotsManager, SelectedColorStatic));
}

// The selected pet's rate label, outside the name panel.
auto SelectedRate() { return HATCHERY_METHOD(PetsAddCoins, setAddCoins).On("GlobalText"); }
// Takes the place of SelectedRate in the DeleteButt1 and ShinyConfirm rows. The fixed argument
// "shiny" is passed in both, for a plain deletion too.
Call SelectedRateNoText() { return HATCHERY_METHOD(PetsAddCoins, noTEXT).On("GlobalText").With("shiny"); }

// CoinsXup is shown before its OnTapTap is called, so that call finds the pop-up already on show.
Section IncomeBar() {
  return {"IncomeArea",
          {
              {{"TapButton"},
               {HATCHERY_METHOD(CoinsBar, TapTap), Show("CoinsXup"), HATCHERY_METHOD(CoinsXup, OnTapTap)}},
          }};
}

// Where a panel needs a refresh, it is opened first and refreshed second, so the refresh works on
// objects that are on show. SaveButt is the one row that opens nothing.
Section BottomBar() {
  return {
      "BottomBar",
      {
          {{"PetsButt"}, {ShowPanel("PetsScrollView"), HATCHERY_METHOD(ButtSetImagess, OnClickPetsButtTrue)}},
          {{"EggsButt"}, {ShowPanel("EggsBuyPanel")}},
          {{"LevelButt"}, {ShowPanel("RebirthsPanel"), HATCHERY_METHOD(TRebirthPrice, setEXPslider)}},
          {{"ScratchPanelButt"}, {ShowPanel("ScratchPanel"), HATCHERY_METHOD(sScratchPanel, setSecondes)}},
          {{"StoreButt"}, {ShowPanel("StorePanel")}},
          {{"SettingsButt"}, {ShowPanel("SettingsPanel")}},
          {{"SaveButt"}, {HATCHERY_METHOD(GameManager, OnClickSaveButt)}},
          {{"BoardButt"}, {ShowPanel("LeaderBoardPanel")}},
      }};
}

// Order matters in these rows. The action on the pets comes first, then the grid's colours, then
// the rate label and the playing pets' pictures, so that each later step draws what the action
// left. PetsClose does its resets before the panel is hidden, and ShinyConfirm hides its question
// last. The slots share one numbered row, in which WithIndex tells Pets::OnClick which slot was
// pressed; the rate is refreshed there only while PanelPetName is on show.
Section PetsPanel() {
  return {
      "PetsScrollView",
      {
          {{"PetsClose"},
           {HATCHERY_METHOD(ButtSetImagess, OnClickPetsButtFalse), HATCHERY_METHOD(ButtTrash, resett),
            Hide("PetsScrollView")}},
          {Controls::Numbered("Slot", Pets::SlotsStorage),
           {HATCHERY_METHOD(Pets, OnClick).WithIndex(), SlotColours(),
            OnlyWhileShown("PanelPetName", SelectedRate())}},
          {{"AddSlotButt"},
           {HATCHERY_METHOD(TAddEquipedPanel, setTrueAddEquipedPanelsetActive), Show("AddEquipedPanel")}},
          {{"EquipButt"},
           {HATCHERY_METHOD(ButtEquip, OnClick), HATCHERY_METHOD(SlotsManager, SelectedColor),
            HATCHERY_METHOD(Pets, setPetsPlayingIMGS)}},
          {{"UpgradeButt"},
           {HATCHERY_METHOD(ButtUpgrade, OnClick), HATCHERY_METHOD(SlotsManager, SelectedColor),
            SelectedRate()}},
          {{"MakeShinyButt"}, {HATCHERY_METHOD(Pets, ShinyPanelSetActive)}},
          {{"TrashButt"}, {HATCHERY_METHOD(ButtTrash, OnClickk), SlotColours()}},
          {{"DeleteButt1"},
           {HATCHERY_METHOD(Pets, PetsDeleting), HATCHERY_METHOD(SlotsManager, SelectedColor),
            SelectedRateNoText(), HATCHERY_METHOD(Pets, setPetsPlayingIMGS)}},
          {{"BuyEquipedButt"}, {HATCHERY_METHOD(TAddEquipedPanel, OnClick)}},
          {{"AddEquipedClose"},
           {Hide("AddEquipedPanel"), HATCHERY_METHOD(TAddEquipedPanel, setFalseAddEquipedPanelsetActive)}},
          {{"ShinyConfirm"},
           {HATCHERY_METHOD(Pets, ShinyButt), HATCHERY_METHOD(SlotsManager, SelectedColor),
            SelectedRateNoText(), HATCHERY_METHOD(Pets, setPetsPlayingIMGS), Hide("ShinyPanel")}},
          {{"ShinyClose"}, {Hide("ShinyPanel")}},
          NoControl(HATCHERY_METHOD(ButtSetImagess, OnClickPrint),
                    "no control needs it, it only writes a log line"),
      }};
}

// The payment comes before the request for new world pictures. Nothing in the row tests whether
// the payment went through, so the pictures are asked for after a refused one as well.
Section LevelPanel() {
  return {"RebirthsPanel",
          {
              {{"RebirthsClose"}, {Hide("RebirthsPanel")}},
              {{"LevelUpButt"},
               {HATCHERY_METHOD(TRebirthPrice, PayForRebirth),
                HATCHERY_METHOD(GameManager, callersetWorldImages)}},
          }};
}

// Each arrow row names two controls, the egg panel's arrow and its twin on the level lock that
// covers it, so both switch eggs in the same way. The egg changes first and the boost pictures are
// set after it. WakeUpButt only opens the question; the waking itself is called from
// WakeUpConfirm.
Section EggsPanel() {
  return {"EggsBuyPanel",
          {
              {{"EggsClose"}, {Hide("EggsBuyPanel")}},
              {{"LeftButton", "ReqLvLLeft"},
               {HATCHERY_METHOD(sEggsBuyButt, LeftButt), HATCHERY_METHOD(Boosts, setBoostsImages)}},
              {{"RightButton", "ReqLvLRight"},
               {HATCHERY_METHOD(sEggsBuyButt, RightButt), HATCHERY_METHOD(Boosts, setBoostsImages)}},
              // The three-egg price is written only by the egg switch while the boost is on.
              {{"Toggle3EggOpen"},
               {HATCHERY_METHOD(Boosts, OnClick3EggOpen),
                HATCHERY_METHOD(sEggsBuyButt, CallerSwitchBetweenEggs)}},
              {{"ToggleFastOpen"}, {HATCHERY_METHOD(Boosts, OnClickFastopenEggs)}},
              {{"ToggleAutoOpen"}, {HATCHERY_METHOD(Boosts, OnClickAutoopenEggs)}},
              {{"ToggleLegendaryCard"}, {HATCHERY_METHOD(Boosts, OnClickLegendaryCard)}},
              {{"ToggleMythicCard"}, {HATCHERY_METHOD(Boosts, OnClickMythicCard)}},
              {{"ToggleVIPCard"}, {HATCHERY_METHOD(Boosts, OnClickVIPCard)}},
              {{"BuyButt"}, {HATCHERY_METHOD(sEggsBuyButt, OnClick)}},
              {{"WakeUpButt"}, {Show("WakeUpPanel")}},
              {{"WakeUpConfirm"}, {HATCHERY_METHOD(sEggsBuyButt, SleepyEggWakeUp)}},
              {{"WakeUpPanelClose"}, {Hide("WakeUpPanel")}},
              {{"NeedMoreGemsPanelClose"}, {Hide("NeedMoreGemsPanel")}},
              {{"PanelNoEngouchCoinsClose"}, {Hide("PanelNoEngouchCoins")}},
              {{"PanelDeleteSomePets3Close"}, {Hide("PanelDeleteSomePets3")}},
          }};
}

// Each part's own controls.
BindingTable PartSections() {
  // Built afresh on each call, so a caller may change or move out of its copy without touching
  // another's.
  return {IncomeBar(),
          BottomBar(),
          PetsPanel(),
          PointerModeBar(),
          LevelPanel(),
          EggsPanel(),
          StorePageLink(),
          ScratchPanelBindings(),
          OfflinePanelBindings(),
          RewardPanelBindings(),
          ScratchVideoBindings(),
          VideoRewardDoneBindings(),
          X2CoinsBindings(),
          X2VideoPanelBindings(),
          SettingsPanelSection(),
          LeaderboardBindings(),
          DeveloperBindings(),
          ConnectivityBindings()};
}

}  // namespace

BindingTable GameSceneBindings() {
  BindingTable table = PartSections();
  // These sections join here and not in PartSections, so GameSceneSection does not search them.
  for (Section& section : RewardsSections()) table.push_back(std::move(section));
  // This and the next call change the table in place, so they come after every section has been
  // added. The tutorial goes last because its steps belong at the end of the rows, behind any call
  // added before.
  AddVideoButtonAfterReset(table);
  AddTutorialSteps(table);
  return table;
}

Section GameSceneSection(std::string_view root) {
  // The loop keeps the temporary table alive, and returning through the reference copies the
  // section out before the table is destroyed. The match is on the exact root name: "EggsBuyPanel"
  // gives the egg rows. If two sections had the same root, the first would be returned.
  for (Section& section : PartSections())
    if (section.root == root) return section;
  // An unknown name throws, so a misspelt root does not pass for a section without rows.
  throw std::out_of_range("no bindings section " + std::string(root));
}

}  // namespace hatchery::scenes
