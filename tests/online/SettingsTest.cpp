// The game scene's settings panel: what it offers by the stored state, the privacy pages and the
// logout.
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/GameSettings.h"
#include "pets/Pets.h"
#include "platform/ads/TestMediationNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/web/Session.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {
namespace {

// Drives the scenes by clicking named objects. The helper leaves a registered player in the game
// scene with the settings panel open, which the tests that call it rely on.
class SettingsTest : public test::LoginFixture {
 protected:
  void RegisteredInGame() {
    // The account must exist before the log-in, and isLogin is stored before the game starts so
    // that the start already finds it.
    SeedAccount("Tom", "Secret");
    PlayerPrefs::SetString("isLogin", "true");
    StartGame();
    ASSERT_TRUE(Settled());
    LogInAs("Tom", "Secret");
    EnterGame();
    ASSERT_TRUE(AllAnswered());
    Click("SettingsButt");
    ASSERT_TRUE(Shown("SettingsPanel"));
  }
};

TEST_F(SettingsTest, ARegisteredPlayerIsOfferedTheLogoutAndAGuestAnAccount) {
  RegisteredInGame();
  EXPECT_EQ(TextOf("TextPlayerName"), "Tom");
  EXPECT_TRUE(Shown("LogoutButton"));
  EXPECT_FALSE(Shown("CreatAccountButton"));
  Click("SettingsClose");
  EXPECT_FALSE(Shown("SettingsPanel"));
  Click("SettingsButt");
  Input::PressBackKey();
  Frames(1);
  EXPECT_FALSE(Shown("SettingsPanel"));

  // A guest's settings lead back to the login scene, where its Play button and the offer wait.
  Engine::Get().LoadSceneNow("LoginScene");
  Frames(1);
  // LogOutButton belongs to the login scene and LogoutButton to the settings panel; the names
  // differ only in the case of one letter and are not interchangeable.
  Click("LogOutButton");
  ASSERT_TRUE(Settled());
  Click("LogToRegisterButton");
  const std::string guest = PlayAsNewGuest();
  EnterGame();
  Click("SettingsButt");
  EXPECT_EQ(TextOf("TextPlayerName"), guest);
  EXPECT_TRUE(Shown("CreatAccountButton"));
  EXPECT_FALSE(Shown("LogoutButton"));
  // The same button name is used in two scenes: here it leads back to the login scene, and there
  // the second click opens the registration form.
  Click("CreatAccountButton");
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("LoginScene"); }));
  Frames(1);
  // The guest's name stays stored while isLogin is false, and in that state the scene offers Play
  // beside the account button instead of a logout.
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), guest);
  EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "false");
  EXPECT_TRUE(Shown("GuestPlayButton"));
  EXPECT_TRUE(Shown("CreatAccountButton"));
  EXPECT_FALSE(Shown("LogOutButton"));
  Click("CreatAccountButton");
  EXPECT_TRUE(Shown("RegisterGroup"));
  EXPECT_FALSE(Shown("PlayGroup"));
}

TEST_F(SettingsTest, ThePrivacyLinksOpenTheirPagesAndOnlyExactKeysOpenAnything) {
  // This value supplies both the label's text and the key that OpenURL accepts for the host page,
  // so it is in place before the scene loads.
  Configuration::Set("WebHostPrivacyKey", "Our Host");
  Engine::Get().LoadSceneNow("GameScene");
  Frames(2);
  Click("SettingsButt");
  const std::vector<std::pair<std::string, std::string>> links = {
      {"PrivacyUnityAnalytics", "Unity Analytics"},
      {"PrivacyGooglePlayServices", "Google Play Services"},
      {"PrivacyAdMob", "AdMob"},
      {"PrivacyFirebaseAnalytics", "Firebase Analytics"},
      {"PrivacyironSource", "ironSource"},
      {"PrivacyFreepikCompany", "Freepik Company"},
      {"PrivacyYouTube", "YouTube"},
      {"PrivacyDiscord", "Discord"},
      {"PrivacyWebHost", "WebHost"}};
  for (const auto& [link, page] : links) {
    SCOPED_TRACE(link);
    // Cleared before each click, so the comparison also catches a link that opens two pages or
    // none.
    opened.clear();
    Click(link);
    EXPECT_EQ(opened, std::vector<std::string>{Configuration::Get("PrivacyPage." + page)});
  }
  EXPECT_EQ(TextOf("PrivacyWebHostLabel"), "Our Host");
  GameSettings& settings = ComponentOf<GameSettings>("GameSettings");
  opened.clear();
  // Keys are compared exactly: a lower-case youtube, the words Web Host and an empty key open
  // nothing, while the configured Our Host opens the WebHost page.
  settings.OpenURL("youtube");
  settings.OpenURL("Web Host");
  settings.OpenURL("");
  EXPECT_TRUE(opened.empty());
  settings.OpenURL("Our Host");
  EXPECT_EQ(opened, std::vector<std::string>{Configuration::Get("PrivacyPage.WebHost")});
}

// Each progress value is first set to something the reset does not produce, for example Spins 3
// against 0 and MaxoEqupied 5 against 2, so a value the reset skips is noticed.
TEST_F(SettingsTest, TheLogoutResetsItsListKeepsTheRestAndSendsNothingOfIt) {
  RegisteredInGame();
  using V = VarCntrl;
  // Progress the logout resets.
  Pets::petName[3] = "Tree";
  Pets::petRarity[3] = "Rare";
  Pets::lvl[3] = 4;
  Pets::Upgradelvlprice[3] = 50;
  Pets::CoinsAdd[3] = 12;
  Pets::oEqupied[3] = Pets::oEqupiedINgame[3] = Pets::oPetsPlaying[3] = true;
  Pets::PetsNumber = 4;
  Pets::MaxoEqupied = 5;
  Pets::AlloEqupied = 1;
  V::Coins = 1e6f;
  V::OfflineCoins = 5;
  V::LvL = 3;
  V::NextLvLprice = 7;
  V::EXP = 8;
  V::NextLvLExp = 9;
  V::Gems = 10;
  V::AddsCoins = 11;
  V::Rebirths = 4;
  V::RebirthsPrice = 12;
  V::bLoad = 2;
  V::Spins = 3;
  V::Scratches = 4;
  V::Scratches0to16 = 5;
  V::GemsRewardScratch = 6;
  V::Available3EggsOpenBoost = V::AvailableFastOpenBoost = V::AvailableAutoOpenBoost = 0;
  V::ScratchHiders[2] = false;
  V::RewardsNames[2] = "Gems";
  V::RewardsQuantity[2] = 3;
  V::AvailableLegendaryCard[1] = V::AvailableMythicCard[1] = V::AvailableVIPCard[1] = V::EGGsSlider[1] = 2;
  V::PetsTaken7[1] = 1;
  V::AvaliableReward = false;
  // What it keeps.
  V::PlayerOldNames = "TomThomas";
  V::NextCard4 = {2, 2, 2};
  V::AnimalEggMaxOpen10 = 17;
  V::AnimalEggIsTired10 = true;
  V::Info_TotalTimePlayed = 99;
  V::RefreshTime = 33;
  V::tutorial = false;
  Pets::oSelected[3] = true;
  GetCurrentTime::LastCurrentTimeToData = 1234;
  sScratchPanel::ScratchToReset = true;
  const std::string hash = V::PlayerPassword;
  // The counts are taken just before the click, since the login and the loading have already made
  // requests of their own.
  const int writes = Requests("PUT", "/db/") + Requests("DELETE", "/db/");
  const int reads = Requests("GET", "/db/");
  const int defaultReads = Requests("GET", "/db/Default");

  // The checks up to the scene name run as soon as the click returns: the values are reset at
  // once, while the scene changes only later.
  Click("LogoutButton");
  EXPECT_EQ(Pets::petName[3], "Unknow");
  EXPECT_EQ(Pets::petRarity[3], "Unknow");
  EXPECT_EQ(Pets::lvl[3], 0);
  EXPECT_EQ(Pets::Upgradelvlprice[3], 0);
  EXPECT_EQ(Pets::CoinsAdd[3], 0);
  EXPECT_FALSE(Pets::oEqupied[3] || Pets::oEqupiedINgame[3] || Pets::oPetsPlaying[3]);
  // The count runs over the whole name table, so one entry left with a pet's name would make it
  // fall short of 101.
  EXPECT_EQ(std::count(Pets::petName.begin(), Pets::petName.end(), "Unknow"), 101);
  EXPECT_EQ(Pets::PetsNumber, 0);
  EXPECT_EQ(Pets::MaxoEqupied, 2);
  EXPECT_EQ(Pets::AlloEqupied, 0);
  EXPECT_EQ(V::PlayerName, "");
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
  // isLogin stays true, as it was stored for the registered player; the login scene then comes up
  // with the login group.
  EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "true");
  EXPECT_EQ(V::Coins, 10000);
  EXPECT_EQ(V::OfflineCoins, 0);
  EXPECT_EQ(V::LvL, 1);
  EXPECT_EQ(V::NextLvLprice, 6000000);
  EXPECT_EQ(V::EXP, 0);
  EXPECT_EQ(V::NextLvLExp, 5000);
  EXPECT_EQ(V::Gems, 0);
  EXPECT_EQ(V::AddsCoins, 0);
  EXPECT_EQ(V::Rebirths, 1);
  EXPECT_EQ(V::RebirthsPrice, 100);
  EXPECT_EQ(V::bLoad, 1);
  EXPECT_EQ(V::Spins, 0);
  // The three were set to 4, 5 and 6, so any one left over would make the sum differ from zero.
  EXPECT_EQ(V::Scratches + V::Scratches0to16 + V::GemsRewardScratch, 0);
  EXPECT_EQ(V::Available3EggsOpenBoost, 5);
  EXPECT_EQ(V::AvailableFastOpenBoost, 10);
  EXPECT_EQ(V::AvailableAutoOpenBoost, 15);
  EXPECT_TRUE(V::ScratchHiders[2]);
  EXPECT_EQ(V::RewardsNames[2], "Unknow");
  EXPECT_EQ(V::RewardsQuantity[2], 0);
  EXPECT_EQ(
      V::AvailableLegendaryCard[1] + V::AvailableMythicCard[1] + V::AvailableVIPCard[1] + V::EGGsSlider[1],
      0);
  EXPECT_EQ(V::PetsTaken7[1], 0);
  EXPECT_TRUE(V::AvaliableReward);
  EXPECT_EQ(V::PlayerOldNames, "TomThomas");
  EXPECT_EQ(V::PlayerPassword, hash);
  EXPECT_EQ(V::NextCard4, (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(V::AnimalEggMaxOpen10, 17);
  EXPECT_TRUE(V::AnimalEggIsTired10);
  EXPECT_EQ(V::Info_TotalTimePlayed, 99);
  EXPECT_EQ(V::RefreshTime, 33);
  EXPECT_FALSE(V::tutorial);
  EXPECT_TRUE(Pets::oSelected[3]);
  EXPECT_EQ(GetCurrentTime::LastCurrentTimeToData, 1234);
  EXPECT_TRUE(sScratchPanel::ScratchToReset);
  EXPECT_TRUE(SceneIs("GameScene"));

  // A quarter of a second later the login scene, with the login group; the session has ended.
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("LoginScene"); }));
  Frames(1);
  EXPECT_TRUE(Shown("LoginGroup"));
  // Ending the session takes a request, so the change to Anonymous is waited for and not expected
  // in the same frame.
  ASSERT_TRUE(FramesUntil([] { return Session::Instance()->Kind() == SessionKind::Anonymous; }));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Requests("POST", "/auth/sign-out"), 1);
  // Nothing was written; the only reads are the login scene's of the two default records.
  EXPECT_EQ(Requests("PUT", "/db/") + Requests("DELETE", "/db/"), writes);
  EXPECT_EQ(Requests("GET", "/db/") - reads, 2);
  // Both differences being 2 means that the default records account for each read made since the
  // click.
  EXPECT_EQ(Requests("GET", "/db/Default") - defaultReads, 2);
}

TEST_F(SettingsTest, BothScenesPassTheGamesPauseAndResumeToTheMediationNetwork) {
  // The cast to a reference throws if another kind of network is installed, so the test cannot go
  // on with the wrong one.
  auto& network = dynamic_cast<ads::TestMediationNetwork&>(ads::MediationNetwork::Instance());
  for (const char* scene : {"LoginScene", "GameScene"}) {
    SCOPED_TRACE(scene);
    Engine::Get().LoadSceneNow(scene);
    Frames(2);
    Application::inFront = false;
    Frames(1);
    EXPECT_TRUE(network.paused());
    // The same network object serves both rounds, so the resume also makes sure the second scene
    // starts unpaused and its own pause is what gets seen.
    Application::inFront = true;
    Frames(1);
    EXPECT_FALSE(network.paused());
  }
}

}  // namespace
}  // namespace hatchery
