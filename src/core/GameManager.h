#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// Runs the game scene as a whole: start-up, the one-second tick, the scratch badge, world pictures,
// pointer-mode buttons, the idle timer, the offline earnings, the autosave cycle and the doubled-coins
// offer; and the engagement side: the rating prompt, reviews and the social-media rewards (defined in
// rewards/).
class GameManager : public Component {
 public:
  static inline float MultCoins = 1.0f;  // the tap multiplier
  static inline float timer = 0;         // seconds since the last pointer movement
  static inline std::string Review;      // the review being sent
  static inline std::string DateString;  // the time script's reply for the review
  static inline std::string FullDate;    // the time script's reply for the social check
  // The time of day of the latest reading for the social check.
  static inline int HHH = 0, MMM = 0, SSS = 0;

  // Set in the scene.
  GameObject* StartingPanel = nullptr;
  GameObject* tutorail = nullptr;
  SpriteRenderer* WorldBG = nullptr;  // a world picture: the background the camera fit shows
  Image* WorldTOP = nullptr;
  Sprite WorldBG0, WorldBG1, WorldBG2, WorldBG3, WorldBG4, WorldBG5, WorldBG6, WorldBG7, WorldBG8, WorldBG9;
  Sprite WorldFront0, WorldFront1, WorldFront2, WorldFront3, WorldFront4, WorldFront5, WorldFront6,
      WorldFront7, WorldFront8, WorldFront9;
  GameObject* ScratchesRedCircle = nullptr;
  Text* TxScratchesRedCircle = nullptr;
  GameObject* LuckyMan = nullptr;
  GameObject* LuckyManLite = nullptr;
  float timeOut = 20;  // idle seconds before an interstitial may be shown
  bool bl = true;      // the rating prompt acts at most once per load of the scene

  // The rating prompt and the review panel.
  GameObject* DoYouLikeTheGame = nullptr;
  Text* YouHavePlayedFor10Minutes = nullptr;
  GameObject* RateUsPanel = nullptr;
  InputField* inputReview = nullptr;
  // The social check's panel and the reward panel, and the markers of the two links.
  GameObject* SocialsMediaCheckingPanel = nullptr;
  Text* TxSocialsMediaCheckingPanel = nullptr;
  GameObject* SocialsMediaCheckingLoadingIMG = nullptr;
  GameObject* SocialsMediaCheckingInvalidIMG = nullptr;
  GameObject* SocialsMediaCheckingTrueIMG = nullptr;
  GameObject* GemsRewardPanel = nullptr;
  Text* TxGemsRewardPanel = nullptr;
  GameObject* Gems3discordRewarded = nullptr;
  GameObject* Gems3discordReward = nullptr;
  GameObject* Gems3youtubeRewarded = nullptr;
  GameObject* Gems3youtubeReward = nullptr;

  // The offline earnings (set in the scene, except the numbers they compute).
  Text* TxLvL = nullptr;
  Slider* ReqUpPriceSlider = nullptr;
  GameObject* OfflineTimePanel = nullptr;
  Text* TxOfflineCoins = nullptr;
  float Y = 0, M = 0, D = 0, h = 0, m = 0, s = 0;  // server clock minus saved clock, part by part
  float OfflineSecondes = 0;
  float OfflineMinetnes = 0;          // offline income ticks, at most 7200
  GameObject* RewardPanel = nullptr;  // the boost reward panel
  // The save button's idle and saving pictures, and the success text.
  GameObject* NormalSaveIMG = nullptr;
  GameObject* InSaveIMG = nullptr;
  GameObject* TEXTSuccSAVE = nullptr;

  // The doubled-offline-coins offer (set in the scene). The countdown's text is its state: a number
  // while it runs, "X" once it has ended.
  Text* Txx2CoinsVideoCountdown = nullptr;
  Text* TxLoadingvideo = nullptr;
  GameObject* x2VideoPanel = nullptr;
  GameObject* ObjTxX2 = nullptr;  // shown once the offline coins are doubled

  void Awake() override;
  // The start-up sequence.
  void Start() override;
  // The idle timer; offline earnings that wait for the server date.
  void Update() override;

  void EverySecondeRealGM();
  void DisplayScratchesRedCircle();
  void setNEXTlevelEXP();
  void setWorldImages();
  void callersetWorldImages();
  void MouseDelete();
  void MouseSelect();
  void MouseScratch();
  void Mousee();
  void TimerTo0();
  void OpenLINK(std::string_view address);
  // One second of the offer's countdown; the doubling control starts it.
  void x2CoinsVideoStartCountDown();
  // The offer's close control: once the countdown has ended, the coins are doubled anyway.
  void CloseX2VideoPanel();

  // Offline earnings: level and price bar, world pictures, then pay for the time away.
  void setofflineCoins();
  void ReceiveOfflineCoins();
  void ReceiveReward();
  // The autosave cycle: save, saving picture for 3 s, success text for 1 s, 3 s, save again.
  void OnClickSaveButt();
  void ResetSaveButt();
  void HideTEXTSuccSAVE();
  // The leaderboard's refresh cool-down, one second at a time down to 0.
  void RefreshTimeEverySec();
  // The rating prompt's check, at the end of every frame.
  void Updaterate();
  void OnClickNotLikeTheGame();
  void OnClickLikeTheGame();
  void OnClickGet10GemsForLikingTheGame();
  // The review upload.
  void SendReviwe1();
  Routine GetDate();
  void SendReviwe2();
  // The social-media rewards: "Discord" or "YouTube".
  void OnClickSocialMedia(std::string_view which);
  Routine OpenDiscord();
  Routine OpenYouTube();
  Routine GetDatee();
  void GetDateStep2();
  void TakeGemsfromRewardPanel();
  void SocialMediaRewardsTrueOrFalse();

  // The play-time seconds at which the prompt check acts: 600, 1200, 2400 ... 76800.
  static bool IsRatingMark(int secondsPlayed);

  // The world of a coin multiplier: 1, 2, 4 ... 512 give 0 to 9, any other value 9.
  static int WorldIndex(int rebirths);

  static void ResetStatics();

 private:
  void ExtendNameHistory();
  void RecordRegion();
  void scratchResetTime();
  void EggsMaxOpenCountDown();
  void IdleTimer();
  const Sprite& WorldBackground(int k) const;
  const Sprite& WorldFront(int k) const;

  // The saved clock, the time of the previous visit, as it was when the offline earnings fell due.
  struct SavedClock {
    int Y, M, D, h, m, s;
  };
  void PayOffline(const SavedClock& saved);
  void OfflineLastEgg();
  void ShowOfflineCoins();
  bool offlineWaitsForDate_ = false;
  SavedClock offlineSaved_{};
  // One social check: its link setting, its flag and its markers.
  Routine SocialCheck(std::string linkSetting, bool& flag);
};

}  // namespace hatchery
