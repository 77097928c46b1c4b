// A guest registers: its progress moves to the new account, its own records go, and its rows on the
// leaderboard become empty rows.
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/VarCntrl.h"
#include "online/sLeaderboardData.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/web/Session.h"

namespace hatchery {
namespace {

using GuestConversionTest = test::LoginFixture;

TEST_F(GuestConversionTest, TheGuestKeepsItsProgressUnderTheNewNameAndLeavesNothingBehind) {
  StartGame();
  ASSERT_TRUE(Settled());
  const std::string guest = PlayAsNewGuest();
  // The guest on the board twice, among other players.
  sLeaderboardData board;
  // The guest holds rows 3 and 10, so clearing must not stop at the first match. Row 5 has a name
  // that merely begins with the guest's and must be left alone, so whole names have to be
  // compared.
  board.dTopPlayersNames[3] = guest;
  board.dTopPlayersLevels[3] = "4";
  board.dTopPlayersCoinsPerSeconde[3] = 250;
  board.dTopPlayersRebirths[3] = "8";
  board.dTopPlayersNames[10] = guest;
  board.dTopPlayersNames[5] = guest + "x";
  board.dTopPlayersLevels[5] = "2";
  ASSERT_EQ(client->put("/db/LeaderBoardCPR.json", WriteRecord(board)).status, 200);

  EnterGame();
  // Progress made since the last save.
  VarCntrl::Coins = 777;
  // Like the coins, set in the state without a save, so the new account can get these values only
  // from the state and not from the guest's stored records.
  VarCntrl::PetsTaken1 = {1, 0, 0, 0, 0, 0};
  PetsAdder::AddPet("Apple", "Common", 3);
  Click("SettingsButt");
  Click("CreatAccountButton");
  // Registration happens in the login scene, so the progress has to survive the change from the
  // game scene.
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("LoginScene"); }));
  Frames(1);
  ASSERT_TRUE(Settled());
  Click("CreatAccountButton");
  for (const auto& [entry, text] : {std::pair{"InputRegEmail", "newbie"},
                                    {"InputRegUsername", "Newbie"},
                                    {"InputRegPassword", "pw"},
                                    {"InputRegRetypePassword", "pw"}})
    Type(entry, text);
  // From here the new records are created, the guest's are removed and the leaderboard is cleared;
  // the checks wait until the play button shows and the requests have settled.
  Click("RegisterButt");
  ASSERT_TRUE(FramesUntil([this] { return Shown("UserPlayButton"); }));
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Shown("LogOutButton"));
  EXPECT_FALSE(Shown("CreatAccountButton"));

  // The node has the name in small letters, while the record inside keeps it as typed.
  const nlohmann::json player = client->node("Players/newbie");
  EXPECT_EQ(player["AplayerName"], "Newbie");
  EXPECT_EQ(player["coins"], 777);
  EXPECT_EQ(player["dPetName"][0], "Apple");
  EXPECT_EQ(player["AAccountTaken"], "Taken");
  EXPECT_EQ(client->node("EggsData/newbie")["dPetsTaken1"], nlohmann::json::parse("[1,0,0,0,0,0]"));
  // A removed node reads as null, so this covers both of the guest's records.
  EXPECT_TRUE(client->node("Players/" + guest).is_null());
  EXPECT_TRUE(client->node("EggsData/" + guest).is_null());
  const nlohmann::json rows = client->node("LeaderBoardCPR");
  // An emptied row has the name "No Player" and the text "0" for level and rebirths; row 3 had 4
  // and 8 before.
  for (int k : {3, 10}) {
    EXPECT_EQ(rows["dTopPlayersNames"][k], "No Player") << k;
    EXPECT_EQ(rows["dTopPlayersLevels"][k], "0") << k;
    EXPECT_EQ(rows["dTopPlayersRebirths"][k], "0") << k;
  }
  // Clearing a row leaves its coins per second: the 250 of row 3 stays.
  EXPECT_EQ(rows["dTopPlayersCoinsPerSeconde"][3], 250);
  EXPECT_EQ(rows["dTopPlayersNames"][5], guest + "x");
  EXPECT_EQ(rows["dTopPlayersLevels"][5], "2");

  // The device is the new account's now, also at its next start.
  EXPECT_EQ(Session::Instance()->Kind(), SessionKind::Registered);
  // The session knows the account by its name in small letters, the settings keep the typed form
  // for display.
  EXPECT_EQ(Session::Instance()->Name(), "newbie");
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Newbie");
  EXPECT_EQ(PlayerPrefs::GetString("isLogin"), "true");
  // After a restart the progress has to come from the database, so the 777 coins and the pet show
  // that it was stored under the new account.
  Restart();
  EXPECT_TRUE(Shown("UserPlayButton"));
  EnterGame();
  EXPECT_EQ(VarCntrl::Coins, 777);
  EXPECT_EQ(Pets::petName[0], "Apple");
  EXPECT_EQ(Session::Instance()->Name(), "newbie");
}

}  // namespace
}  // namespace hatchery
