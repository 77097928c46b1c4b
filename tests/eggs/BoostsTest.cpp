/*
 * Drives the boost and card choices through their click handlers and compares the toggle, the
 * static switch in sEggsBuyButt and the two background colours of each choice. A click takes
 * effect at once, whereas count labels, run-out counts and the price label are brought up to date
 * by a frame, so tests of those advance a frame before checking. The available counts are static
 * VarCntrl fields; those of the cards are indexed by egg, so moving to another egg changes what
 * can be chosen.
 */
#include "EggPanelFixture.h"
#include "core/VarCntrl.h"

namespace hatchery::test {
namespace {

using C = BoostChoice;

class BoostsTest : public EggPanelTest {
 protected:
  void SetUp() override {
    EggPanelTest::SetUp();
    // Set after the base SetUp and before Build, so the panel's first step already sees one card
    // of each kind for egg 0. The boosts need no such grant: CountLabels reads 5, 10 and 15 for
    // them.
    VarCntrl::AvailableLegendaryCard[0] = 1;
    VarCntrl::AvailableMythicCard[0] = 1;
    VarCntrl::AvailableVIPCard[0] = 1;
    Build();
  }
  // Calls the handler without touching the toggle, so a toggle found on afterwards was switched by
  // the click code itself.
  void Click(C choice) {
    switch (choice) {
      case C::ThreeEggs:
        return boosts->OnClick3EggOpen();
      case C::FastOpen:
        return boosts->OnClickFastopenEggs();
      case C::AutoOpen:
        return boosts->OnClickAutoopenEggs();
      case C::LegendaryCard:
        return boosts->OnClickLegendaryCard();
      case C::MythicCard:
        return boosts->OnClickMythicCard();
      case C::VIPCard:
        return boosts->OnClickVIPCard();
    }
  }
  static bool Switch(C choice) {
    switch (choice) {
      case C::ThreeEggs:
        return sEggsBuyButt::boost3Eggopen;
      case C::FastOpen:
        return sEggsBuyButt::boostFastopen;
      case C::AutoOpen:
        return sEggsBuyButt::boostAutoopen;
      case C::LegendaryCard:
        return sEggsBuyButt::boostLegendaryopen;
      case C::MythicCard:
        return sEggsBuyButt::boostMythicopen;
      case C::VIPCard:
        return sEggsBuyButt::boostVIPopen;
    }
    return false;
  }
  bool On(C choice) const { return ToggleOf(ObjectsOf(choice).toggle).isOn(); }
  Color Small(C choice) const { return ImageOf(ObjectsOf(choice).smallBackground).color; }
  Color Large(C choice) const { return ImageOf(ObjectsOf(choice).largeBackground).color; }
  // Toggle, switch and both backgrounds agree.
  void ExpectChosen(C choice, bool chosen) const {
    SCOPED_TRACE(ObjectsOf(choice).toggle);
    EXPECT_EQ(On(choice), chosen);
    EXPECT_EQ(Switch(choice), chosen);
    // A frame leaves the backgrounds alone until some toggle has been clicked, so use this check
    // only after a click; before that an unchosen background need not be grey.
    const Color& colour = chosen ? Boosts::ToggleGreenColor : Boosts::ToggleGrayColor;
    EXPECT_EQ(Small(choice), colour);
    EXPECT_EQ(Large(choice), colour);
  }
};

TEST_F(BoostsTest, TheThreeBoostsCombine) {
  for (C boost : {C::ThreeEggs, C::FastOpen, C::AutoOpen}) Click(boost);
  Frames(1);
  for (C boost : {C::ThreeEggs, C::FastOpen, C::AutoOpen}) ExpectChosen(boost, true);
  // These flags hold the same state a second time, apart from the switches compared above, and
  // have to move with them.
  EXPECT_TRUE(sEggsBuyButt::BboostFastopen);
  EXPECT_TRUE(Boosts::EQPAutoOpen);
  EXPECT_TRUE(boosts->EQP3EggOpen && boosts->EQPFastOpen);
}

TEST_F(BoostsTest, ACardExcludesEverythingElse) {
  // No frame runs in this test, so the exclusion has to happen inside the click.
  for (C boost : {C::ThreeEggs, C::FastOpen, C::AutoOpen, C::MythicCard}) Click(boost);
  ExpectChosen(C::MythicCard, true);
  Click(C::LegendaryCard);
  ExpectChosen(C::LegendaryCard, true);
  for (C other : {C::ThreeEggs, C::FastOpen, C::AutoOpen, C::MythicCard, C::VIPCard})
    ExpectChosen(other, false);
  EXPECT_FALSE(sEggsBuyButt::BboostFastopen);
  EXPECT_FALSE(Boosts::EQPAutoOpen);
  Click(C::VIPCard);
  ExpectChosen(C::VIPCard, true);
  ExpectChosen(C::LegendaryCard, false);
}

// Every other choice on (set by hand, as no clicks can reach that state), then one click: a boost
// switches off the three cards only, a card switches off all five others.
TEST_F(BoostsTest, WhatEachChoiceExcludes) {
  const auto isBoost = [](C c) { return c == C::ThreeEggs || c == C::FastOpen || c == C::AutoOpen; };
  for (C chosen : kBoostChoices) {
    SCOPED_TRACE(ObjectsOf(chosen).toggle);
    for (C other : kBoostChoices) {
      // The chosen one is put back to off in each round, since a click on a choice that is already
      // on would switch it off.
      const bool on = other != chosen;
      // Set without notifying, so that no change listener reacts while the mixed state is being
      // built.
      ToggleOf(ObjectsOf(other).toggle).SetIsOnWithoutNotify(on);
      switch (other) {
        case C::ThreeEggs:
          sEggsBuyButt::boost3Eggopen = on;
          break;
        case C::FastOpen:
          sEggsBuyButt::boostFastopen = on;
          break;
        case C::AutoOpen:
          sEggsBuyButt::boostAutoopen = on;
          break;
        case C::LegendaryCard:
          sEggsBuyButt::boostLegendaryopen = on;
          break;
        case C::MythicCard:
          sEggsBuyButt::boostMythicopen = on;
          break;
        case C::VIPCard:
          sEggsBuyButt::boostVIPopen = on;
          break;
      }
    }
    Click(chosen);
    EXPECT_TRUE(On(chosen));
    EXPECT_TRUE(Switch(chosen));
    for (C other : kBoostChoices) {
      if (other == chosen) continue;
      SCOPED_TRACE(ObjectsOf(other).toggle);
      // Two boosts can stay on together; as soon as either side is a card, the other choice goes
      // off.
      const bool kept = isBoost(chosen) && isBoost(other);
      EXPECT_EQ(On(other), kept);
      EXPECT_EQ(Switch(other), kept);
    }
  }
}

TEST_F(BoostsTest, ABoostSwitchesTheCardOffAndLeavesTheOtherBoosts) {
  Click(C::FastOpen);
  Click(C::LegendaryCard);
  // Dropping the card does not bring back the FastOpen that the card had cleared.
  Click(C::ThreeEggs);
  ExpectChosen(C::ThreeEggs, true);
  ExpectChosen(C::LegendaryCard, false);
  ExpectChosen(C::FastOpen, false);  // the card had switched it off
  Click(C::AutoOpen);
  ExpectChosen(C::ThreeEggs, true);
  ExpectChosen(C::AutoOpen, true);
}

TEST_F(BoostsTest, ASecondClickSwitchesTheChoiceOff) {
  for (C choice : kBoostChoices) {
    Click(choice);
    Click(choice);
    ExpectChosen(choice, false);
  }
}

TEST_F(BoostsTest, AnEmptyChoiceOnlyMarksThatAToggleWasClicked) {
  // The count has to be emptied before the click, so that the click finds nothing to use.
  VarCntrl::AvailableFastOpenBoost = 0;
  const Color before = Large(C::FastOpen);
  Frames(1);
  EXPECT_EQ(Large(C::FastOpen), before);  // untouched before the first click
  EXPECT_FALSE(Boosts::setActiveAllBoosts);
  Click(C::FastOpen);
  // The click leaves toggle, switch and colour as they were but raises this flag. The next frame
  // then paints the empty choice grey, which the frame before the click did not do.
  EXPECT_TRUE(Boosts::setActiveAllBoosts);
  EXPECT_FALSE(On(C::FastOpen));
  EXPECT_FALSE(sEggsBuyButt::boostFastopen);
  EXPECT_EQ(Large(C::FastOpen), before);
  Frames(1);
  EXPECT_EQ(Large(C::FastOpen), Boosts::ToggleGrayColor);
  EXPECT_EQ(TextOf("TxAvaliableFastOpenEggs").text, "x0");
}

TEST_F(BoostsTest, CountLabels) {
  VarCntrl::AvailableMythicCard[0] = 12;
  VarCntrl::AvailableVIPCard[1] = 4;  // another egg's
  Frames(1);
  const std::pair<C, const char*> labels[] = {{C::ThreeEggs, "x5"},   {C::FastOpen, "x10"},
                                              {C::AutoOpen, "x15"},   {C::LegendaryCard, "x1"},
                                              {C::MythicCard, "x12"}, {C::VIPCard, "x1"}};
  for (auto [choice, text] : labels) EXPECT_EQ(TextOf(ObjectsOf(choice).countLabel).text, text);
  // The labels follow the current egg: at egg 1, VIP shows the 4 stored above, and Legendary shows
  // entry 1, which is 0.
  shop->RightButt();
  Frames(1);
  EXPECT_EQ(TextOf("TxAvaliableVIPCard").text, "x4");
  EXPECT_EQ(TextOf("TxAvaliableLegendaryCard").text, "x0");
}

TEST_F(BoostsTest, ARunOutCountSwitchesItsChoiceOffNextFrame) {
  for (C boost : {C::ThreeEggs, C::FastOpen, C::AutoOpen}) Click(boost);
  // Written by hand so that the return to "Buy" is visible; without it the label might have read
  // "Buy" all along.
  TextOf("TxBuy").text = "Stop";
  VarCntrl::Available3EggsOpenBoost = 0;
  VarCntrl::AvailableFastOpenBoost = 0;
  VarCntrl::AvailableAutoOpenBoost = 0;
  Frames(1);
  for (C boost : {C::ThreeEggs, C::FastOpen, C::AutoOpen}) {
    EXPECT_FALSE(On(boost));
    EXPECT_FALSE(Switch(boost));
    EXPECT_EQ(Small(boost), Boosts::ToggleGrayColor);
  }
  EXPECT_FALSE(sEggsBuyButt::BboostFastopen);
  EXPECT_FALSE(Boosts::EQPAutoOpen);
  EXPECT_EQ(BuyText(), "Buy");
  TextOf("TxBuy").text = "Stop";
  Frames(1);
  EXPECT_EQ(BuyText(), "Buy");  // every frame while empty
}

TEST_F(BoostsTest, CardsArePerEgg) {
  VarCntrl::AvailableLegendaryCard[1] = 1;
  Click(C::LegendaryCard);
  shop->RightButt();
  Frames(1);
  ExpectChosen(C::LegendaryCard, true);  // egg 1 has one too
  Click(C::MythicCard);                  // egg 1 has none: nothing changes
  ExpectChosen(C::LegendaryCard, true);
  // Egg 2 has no Legendary card, so the frame treats the choice as run out and switches it off.
  shop->RightButt();
  Frames(1);
  EXPECT_FALSE(On(C::LegendaryCard));
  EXPECT_FALSE(sEggsBuyButt::boostLegendaryopen);
  EXPECT_EQ(Small(C::LegendaryCard), Boosts::ToggleGrayColor);
}

TEST_F(BoostsTest, PriceLabelIsLeftAloneWhileThreeEggsAreOn) {
  Frames(1);
  EXPECT_EQ(TextOf("TxEggPrice").text, "6,000");
  Click(C::ThreeEggs);
  Frames(2);
  EXPECT_EQ(sEggsBuyButt::EggsToOpen, 3);
  // Three eggs would cost 18,000, yet the label keeps its old text because the frame skips the
  // price while the boost is on.
  EXPECT_EQ(TextOf("TxEggPrice").text, "6,000");
  Click(C::ThreeEggs);
  Frames(1);  // the layout goes back to one egg before the frame writes the price
  EXPECT_EQ(TextOf("TxEggPrice").text, "6,000");
  // The boost is off here, so the price is written again: 3 * 6,000 = 18,000. Calling Update
  // directly instead of running a frame keeps the layout from going back to one egg first.
  sEggsBuyButt::EggsToOpen = 3;
  boosts->Update();
  EXPECT_EQ(TextOf("TxEggPrice").text, "18,000");
}

TEST_F(BoostsTest, AMissingToggleStillClearsTheSwitches) {
  Click(C::FastOpen);
  VarCntrl::AvailableFastOpenBoost = 0;
  // An inactive object is not found by name, so the frame must clear the flags without reaching
  // the toggle. TearDown also fails the test if an error line is logged on the way.
  Object("ToggleFastOpen").SetActive(false);
  Frames(1);
  EXPECT_FALSE(sEggsBuyButt::boostFastopen);
  EXPECT_FALSE(boosts->EQPFastOpen);
}

TEST_F(BoostsTest, CardPicturesCopyThePetPictures) {
  // PetStat3 shows rarity 3, Legendary. Only this picture is turned white, so a copied colour
  // shows in LegendaryImage while MythicImage, copied from PetStat4, stays black.
  ImageOf("PetStat3").color = Color::White();
  boosts->setBoostsImages();
  EXPECT_EQ(ImageOf("LegendaryImage").sprite.name, "Flower");
  EXPECT_EQ(ImageOf("MythicImage").sprite.name, "LakeFlower");
  // The catalogue name is SunFlower; the first fixed step has already put this picture in its
  // place.
  EXPECT_EQ(ImageOf("VIPImage").sprite.name, "SunFlowerYellow");
  EXPECT_EQ(ImageOf("LegendaryImage").color, Color::White());
  EXPECT_EQ(ImageOf("MythicImage").color, Color::Black());
  EXPECT_EQ(ImageOf("VIPImage").color, Color::White());  // never tinted
}

}  // namespace
}  // namespace hatchery::test
