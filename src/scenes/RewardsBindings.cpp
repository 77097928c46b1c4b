/*
 * Builds the sections of the binding table that tie the controls of the store, the social links,
 * the reward panels and the rating questions to what a click on them calls. Each helper returns
 * one section: a panel's name and rows that pair control names with a list of calls.
 * RewardsSections gathers them into one vector. Controls and panels are matched by plain strings,
 * so a control renamed in its builder must be renamed here too.
 */
#include "scenes/RewardsBindings.h"

#include <string>

#include "core/GameManager.h"
#include "platform/purchases/PurchaseButton.h"
#include "rewards/StorePacks.h"
#include "rewards/sStore.h"

namespace hatchery::scenes {
namespace {

using purchases::PurchaseButton;

Section SocialRewards() {
  return {"SocialRewards",
          {
              {{"DiscordButt"}, {HATCHERY_METHOD(GameManager, OnClickSocialMedia).With("Discord")}},
              {{"YouTubeButt"}, {HATCHERY_METHOD(GameManager, OnClickSocialMedia).With("YouTube")}},
          }};
}

Section StorePanel() {
  Section section{"StorePanel",
                  {
                      {{"StoreClose"}, {Hide("StorePanel")}},
                      {{"TabEggs3Open"}, {HATCHERY_METHOD(sStore, vEggs3Open)}},
                      {{"TabFastOpen"}, {HATCHERY_METHOD(sStore, vFastOpen)}},
                      {{"TabAutoOpen"}, {HATCHERY_METHOD(sStore, vAutoOpen)}},
                  }};
  // The gem packs share one row because their buttons call the same Buy with no bound argument.
  // The names follow the pack list: a pack of 80 gems would need a button named "BuyGems80".
  Controls gemPacks{};
  for (const StorePacks::GemPack& pack : StorePacks::GemPacks())
    gemPacks.names.push_back("BuyGems" + std::to_string(pack.gems));
  section.rows.push_back({gemPacks, {HATCHERY_METHOD(PurchaseButton, Buy)}});
  // A boost size needs a row of its own because the size is bound into the call: for a size of 5,
  // "BuyBoost5" calls with 5.
  for (int size : StorePacks::kBoostSizes)
    section.rows.push_back({{"BuyBoost" + std::to_string(size)},
                            {HATCHERY_METHOD(sStore, CallerquantityBoostPurchase).With(size)}});
  return section;
}

Section SuccessfulPurchasePanel() {
  return {"SuccessfulPurchasePanel", {{{"CollectGemsButt"}, {HATCHERY_METHOD(sStore, GetPurchaseAmount)}}}};
}

Section GemsRewardPanel() {
  return {"GemsRewardPanel", {{{"TakeGemsButt"}, {HATCHERY_METHOD(GameManager, TakeGemsfromRewardPanel)}}}};
}

// A question's answers: liking leads to the 10 gems, not liking to the review.
Section Question(const std::string& panel, const std::string& like, const std::string& notLike,
                 const std::string& close) {
  // The panel's name is a parameter so that either answer hides the question it was given on
  // before the next panel shows. Closing calls no GameManager method.
  return {
      panel,
      {
          {{like}, {HATCHERY_METHOD(GameManager, OnClickLikeTheGame), Hide(panel), Show("LikeRewardPanel")}},
          {{notLike},
           {HATCHERY_METHOD(GameManager, OnClickNotLikeTheGame), Hide(panel), Show("ReviewPanel")}},
          {{close}, {Hide(panel)}},
      }};
}

Section LikeRewardPanel() {
  return {"LikeRewardPanel",
          {{{"Get10GemsButt"},
            {HATCHERY_METHOD(GameManager, OnClickGet10GemsForLikingTheGame), Hide("LikeRewardPanel")}}}};
}

Section ReviewPanel() {
  return {"ReviewPanel",
          {
              {{"SendReviewButt"}, {HATCHERY_METHOD(GameManager, SendReviwe1), Hide("ReviewPanel")}},
              {{"ReviewClose"}, {Hide("ReviewPanel")}},
          }};
}

}  // namespace

std::vector<Section> RewardsSections() {
  return {SocialRewards(),
          StorePanel(),
          SuccessfulPurchasePanel(),
          GemsRewardPanel(),
          Question("DoYouLikeTheGame", "LikeButt", "NotLikeButt", "DoYouLikeClose"),
          Question("RateUsPanel", "RateUsLikeButt", "RateUsNotLikeButt", "RateUsClose"),
          LikeRewardPanel(),
          ReviewPanel()};
}

}  // namespace hatchery::scenes
