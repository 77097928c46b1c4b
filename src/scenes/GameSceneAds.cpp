// The ads of the game scene: the components of the three networks on one object, the rewarded-video
// buttons of the scratch panel with the panel a reward shows, the doubled offline coins' offer, and the
// room the banner takes.
#include <string>

#include "core/GameManager.h"
#include "platform/engine/Errors.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Button.h"
#include "rewards/AdScript.h"
#include "rewards/AdmobManager.h"
#include "rewards/IronSourceAds.h"
#include "rewards/RewardHider.h"
#include "rewards/UnityRewardedVideoCaller.h"
#include "rewards/sScratchPanel.h"
#include "scenes/BannerRoom.h"
#include "scenes/GameSceneParts.h"
#include "scenes/InteractableLook.h"
#include "scenes/OverlayPanelRoot.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

const Color kOff = Color::FromBytes(70, 72, 96);
const Color kBright = Color::FromBytes(60, 210, 110);

GameObject& Named(Scene& scene, const std::string& name) {
  GameObject* o = scene.FindIncludingInactive(name);
  if (!o) throw MissingObjectError(name);
  return *o;
}

// A video button: the play mark and "+4", the scratches a video gives.
GameObject& VideoButton(GameObject& parent, const std::string& name, Color color,
                        const std::string& caption) {
  GameObject& button = Panel(parent, name, 0, 0, 330, 116, color);
  button.AddComponent<Button>();
  Label(button, name + "Label", 12, 4, 306, 108, caption, 40, Color::White(), Text::Align::Center, true);
  return button;
}

// The panel a rewarded video shows: the scratches it gave, over the scratch card (which it dims and
// keeps from clicks) until it is closed.
GameObject& BuildRewardDone(GameObject& card) {
  GameObject& done = ModalCard(card, "VideoRewardDone", 150, 420, 660, 420, Style::CardLight);
  Picture(done, "VideoRewardDoneIcon", 260, 30, 140, 140, "ScratchIcon");
  Label(done, "VideoRewardDoneTitle", 20, 180, 620, 70, "Thanks for watching!", 46, Style::Gold,
        Text::Align::Center, true);
  Label(done, "VideoRewardDoneText", 20, 250, 620, 56, "+4 scratches", 40);
  TextButton(done, "VideoRewardDoneClose", 200, 316, 260, 90, "OK", Style::Green, "", 40);
  GameObject& cover = *done.parent();
  cover.SetActive(false);
  return cover;
}

// Right of the scratch button: the engine maker's video button, and over it the mediation network's
// video button and the highlighted form that either network's ready video shows.
void BuildVideoButtons(GameSceneParts& parts, IronSourceAds& mediation) {
  GameObject& card = Child(*parts.scratchPanel, "ScratchCard");
  GameObject& videos = Node(card, "ScratchVideos", 600, 1066, 330, 116);
  GameObject& engine = VideoButton(videos, "ScratchVideoButt", Style::Blue, "");
  GameObject& plain = VideoButton(videos, "ScratchButtReward", Style::Blue, "\u25B6 Video +4");
  GameObject& lite = VideoButton(videos, "ScratchButtRewardLite", kBright, "\u25B6 Watch +4");
  lite.SetActive(false);
  GameObject& done = BuildRewardDone(card);

  auto& look = engine.AddComponent<InteractableLook>();
  look.button = &engine.RequireComponent<Button>();
  look.image = &ImageOf(engine);
  look.caption = &TextOf(Child(engine, "ScratchVideoButtLabel"));
  look.on = Style::Blue;
  look.off = kOff;
  look.onText = "\u25B6 Video +4";
  look.offText = "No video now";

  RewardHider& labels = Child(card, "RewardBoard").RequireComponent<RewardHider>();
  auto& caller = engine.AddComponent<UnityRewardedVideoCaller>();
  caller.gameId = Configuration::Get("EngineAdsGameId");
  caller.ScratchButtReward = &plain;
  caller.ScratchButtRewardLite = &lite;
  caller.RewardedPanleDone = &done;
  caller.RewardHider = &labels;

  mediation.ScratchButtReward = &plain;
  mediation.ScratchButtRewardLite = &lite;
  mediation.luckyPanelRewardedVideoDone = &done;
  mediation.TxAvailableScratches = parts.scratchPanel->RequireComponent<sScratchPanel>().TxAvailableScratches;
  mediation.RewardHider = &labels;
}

// The offline panel's doubling control, the mark of doubled coins beside the amount, and the offer
// over the panel: while its close control counts down from 5, a video of the mobile ad network may
// double the coins; once it reads "X", closing the offer doubles them anyway.
void BuildX2Offer(Scene& scene, GameManager& gm, AdmobManager& mobile) {
  GameObject& offline = Named(scene, "OfflineTimePanel");
  GameObject& card = Child(offline, "OfflineTimePanelCard");
  TextButton(card, "X2CoinsButt", 60, 490, 340, 120, "\u25B6 x2 coins", Style::Magenta, "", 40);
  GameObject& mark = Panel(card, "ObjTxX2", 690, 370, 110, 70, Style::Gold);
  Label(mark, "ObjTxX2Label", 0, 0, 110, 70, "x2", 44, Style::Ink, Text::Align::Center, true);
  mark.SetActive(false);

  GameObject& offer = ModalCard(offline, "x2VideoPanel", 160, 660, 760, 580, Style::CardLight);
  Picture(offer, "x2VideoIcon", 300, 60, 160, 160, "Coin");
  Label(offer, "x2VideoTitle", 20, 240, 720, 80, "Double your coins!", 52, Style::Gold, Text::Align::Center,
        true);
  GameObject& loading =
      Label(offer, "TxLoadingvideo", 20, 350, 720, 150, "Looking for a video...", 38, Color::White());
  GameObject& close = Panel(offer, "X2VideoClose", 656, 16, 88, 88, Style::Red);
  close.AddComponent<Button>();
  GameObject& countdown = Label(close, "Txx2CoinsVideoCountdown", 0, 0, 88, 88, "5", 50, Color::White(),
                                Text::Align::Center, true);
  GameObject& cover = *offer.parent();
  cover.SetActive(false);

  gm.Txx2CoinsVideoCountdown = mobile.Txx2CoinsVideoCountdown = &TextOf(countdown);
  gm.TxLoadingvideo = &TextOf(loading);
  gm.x2VideoPanel = mobile.x2VideoPanel = &cover;
  gm.ObjTxX2 = mobile.ObjTxX2 = &mark;
  mobile.TxOfflineCoins = gm.TxOfflineCoins;
}

}  // namespace

void BuildAds(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& ads = scene.CreateObject("Ads");
  auto& mediation = ads.AddComponent<IronSourceAds>();
  auto& mobile = ads.AddComponent<AdmobManager>();
  mobile.appID = Configuration::Get("MobileAdsAppId");
  mobile.bannerID = Configuration::Get("MobileAdsBannerUnit");
  ads.AddComponent<AdScript>();
  BuildVideoButtons(parts, mediation);
}

void BuildX2Offer(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  BuildX2Offer(scene, Named(scene, "GameManager").RequireComponent<GameManager>(),
               Named(scene, "Ads").RequireComponent<AdmobManager>());
}

// The bars at the bottom; the tutorial's arrows beside their controls (the Eggs and Pets buttons and
// the income bar's tap hand); the shades of the panels over the world, which stop at the bars.
void BuildBannerRoom(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  auto& room = scene.CreateObject("BannerRoom").AddComponent<BannerRoom>();
  for (const char* bar : {"IncomeBar", "PlayingPetsBar", "BottomBarBG"})
    room.bars.push_back(&Named(scene, bar));
  for (const char* arrow : {"TutorialArrow1", "TutorialArrow4", "TutorialArrow8"})
    room.pointers.push_back(&Named(scene, arrow));
  scene.ForEachObject([&](GameObject& o) {
    if (o.GetComponent<OverlayPanelRoot>()) room.shades.push_back(&Child(o, o.name() + "Dim"));
  });
}

}  // namespace hatchery::scenes
