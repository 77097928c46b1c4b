// The developer tools against the real services: the walk over the month lists and what it deletes,
// the record editor, and the services' refusal of both for a session that is not a Developer's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnlinePanelsTest.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/AccountPassword.h"
#include "online/PlayerData.h"
#include "platform/engine/Time.h"
#include "support/DelayingProxy.h"

namespace hatchery {
namespace {

class DeveloperToolsTest : public test::OnlinePanelsTest {
 protected:
  // The day stays in the middle of the month; the tests vary the year and month, from which the
  // walk works out its first month.
  static void DateIs(int year, int month) {
    GetCurrentTime::Y = year;
    GetCurrentTime::M = month;
    GetCurrentTime::D = 15;
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the path is printed to
  // show which seeding step went wrong.
  void Put(const std::string& path, const nlohmann::json& body) {
    ASSERT_EQ(client->put("/db/" + path, body.dump()).status, 200) << path;
  }
  // A missing node is answered with the JSON text null rather than an error, so the text itself is
  // compared.
  bool Exists(const std::string& path) { return Stored(path) != "null"; }
  nlohmann::json Node(const std::string& path) { return nlohmann::json::parse(Stored(path)); }

  // A player record as the game writes it, with the player's name and e-mail key.
  static nlohmann::json Record(const std::string& name, const std::string& email = "") {
    // Starts from a complete default record and replaces two keys, so that the result has the full
    // set of keys the game writes.
    nlohmann::json record = nlohmann::json::parse(WriteRecord(PlayerData()));
    record["AplayerName"] = name;
    record["AplayerEmail"] = email;
    return record;
  }
  // An account as the game leaves it: records, and its entry under the month.
  void Account(const std::string& key, const std::string& month, const std::string& email = "") {
    Put("Players/" + key + ".json", Record(key, email));
    Put("EggsData/" + key + ".json", nlohmann::json::parse(WriteRecord(EggsPanelData())));
    Entry(month, key);
  }
  void Entry(const std::string& month, const std::string& key) {
    Put("AFKplayers/" + month + "/" + key + ".json", {{"AFK", ""}});
  }
  // True when the player record, the egg record and the entry under this month are all missing;
  // one of them left over makes it false.
  bool Gone(const std::string& key, const std::string& month) {
    return !Exists("Players/" + key + ".json") && !Exists("EggsData/" + key + ".json") &&
           !Exists("AFKplayers/" + month + "/" + key + ".json");
  }

  // Starts the walk and notes each month it shows, for up to `seconds` of game time.
  std::vector<std::string> Walk(float seconds) {
    // Takes the months from the date text on the panel, looking after each frame of 1/30 s. An
    // empty text is skipped and a month is added when it differs from the last one noted, so a
    // month shown for many frames appears once. The walk is not awaited: `seconds` must be long
    // enough for it, and 5 gives 150 frames.
    BuildPanels();
    StepFor(0.1f);
    Open("DeveloperPanel");
    Click("DeleteAFKButt");
    std::vector<std::string> months;
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      StepFor(1.0f / 30);
      const std::string& shown = ComponentOf<Text>("TxDate").text;
      if (!shown.empty() && (months.empty() || months.back() != shown)) months.push_back(shown);
    }
    return months;
  }

  // Uses a client without a session, so the credentials of the game's requests stay as they are.
  int SignIn(const std::string& name, const std::string& password) {
    return test::ServicesClient(services)
        .post("/auth/sign-in", {{"name", name}, {"password", password}})
        .status;
  }
};

// Eight months before March 2024 is July 2023 (3 - 8 + 12 = 7, one year less), and eight before
// October 2024 is February of the same year. Both walks also cross a January, where the month goes
// to 12 and the year drops by one.
TEST_F(DeveloperToolsTest, TheWalkStartsEightMonthsBackAndStepsBackUntilAMonthIsMissing) {
  struct Case {
    int year, month;
    std::vector<std::string> walked;
  } cases[] = {
      {2024, 3, {"2023-7", "2023-6", "2023-5", "2023-4", "2023-3", "2023-2", "2023-1", "2022-12"}},
      {2024, 10, {"2024-2", "2024-1", "2023-12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    // The engine starts afresh for each case while the database stays. The second walk still ends
    // after 2023-12, because neither case puts anything under 2023-11.
    Engine::Get().Reset();
    DateIs(c.year, c.month);
    for (const std::string& month : c.walked)
      for (const char* who : {"a", "b"}) Account(who + month, month);
    // Allows 12.5 s of game time for a month: 100 s for the eight months of the first case and
    // 37.5 s for the three of the second.
    EXPECT_EQ(Walk(12.5f * static_cast<float>(c.walked.size())), c.walked);
    for (const std::string& month : c.walked)
      for (const char* who : {"a", "b"}) EXPECT_TRUE(Gone(who + month, month)) << who << month;
    // Two accounts a month make a total of 16 in the first case and 6 in the second.
    EXPECT_EQ(ComponentOf<Text>("TxTotalAccDeleted").text,
              "TOTAL: " + std::to_string(2 * c.walked.size()) + " Account");
    // The newest deletion stands in p1 and the one before it in p2; within a month "b" goes after
    // "a".
    EXPECT_EQ(ComponentOf<Text>("p1").text, "b" + c.walked.back());
    EXPECT_EQ(ComponentOf<Text>("p2").text, "a" + c.walked.back());
  }
}

TEST_F(DeveloperToolsTest, AMonthOfOneIsTheLastAndAMissingMonthDeletesNothing) {
  DateIs(2024, 3);
  Account("solo", "2023-7");
  Account("older", "2023-6");
  // 2023-6 does have an entry, so the walk stops here because 2023-7 held a single account and not
  // because the next month is missing.
  EXPECT_EQ(Walk(25), std::vector<std::string>{"2023-7"});
  EXPECT_TRUE(Gone("solo", "2023-7"));
  EXPECT_TRUE(Exists("Players/older.json")) << "the walk ended after a month of one";
  EXPECT_EQ(ComponentOf<Text>("TxAccToDlete").text, "1 / 1");
  EXPECT_EQ(LogLines("Length: 1"), 1);
  EXPECT_EQ(LogLines("M: 3Y: 2023"), 1);

  Engine::Get().Reset();
  DateIs(2024, 4);  // starts at 2023-8, which has no node
  // No month is noted because the date text stays empty when the first month is missing.
  EXPECT_EQ(Walk(15), std::vector<std::string>{});
  EXPECT_TRUE(Exists("Players/older.json"));
}

// All three accounts are listed under 2023-7. What saves two of them is a second entry, one in a
// month between the walked one and today, the other in the current month.
TEST_F(DeveloperToolsTest, AnAccountThatPlayedLaterIsKept) {
  DateIs(2024, 3);
  Account("old", "2023-7");
  Account("back", "2023-7");
  Entry("2023-11", "back");  // played again in a later month: its entry there is the newer one
  Account("now", "2023-7");
  Entry("2024-3", "now");  // plays this month
  Walk(20);
  EXPECT_TRUE(Gone("old", "2023-7"));
  for (const char* kept : {"back", "now"}) {
    EXPECT_TRUE(Exists(std::string("Players/") + kept + ".json")) << kept;
    EXPECT_TRUE(Exists(std::string("AFKplayers/2023-7/") + kept + ".json")) << kept;
  }
  // One of the three entries was deleted; the two kept ones count in the total only.
  EXPECT_EQ(ComponentOf<Text>("TxAccToDlete").text, "1 / 3");
  EXPECT_EQ(LogLines("Kept: back (in a later month list)"), 1);
  EXPECT_EQ(LogLines("Kept: now (plays this month)"), 1);
}

// Bob's address is written Bob.Mail but its node is bob.mail, so the key has to be lowered before
// the deletion. Eve's record points at an e-mail record that names Vic as its player, and that one
// must survive her deletion.
TEST_F(DeveloperToolsTest, TheEmailRecordOfTheAccountGoesWithItAndNoOtherOne) {
  DateIs(2024, 3);
  Account("bob", "2023-7", "Bob.Mail");
  Put("PlayersEmails/bob.mail.json", {{"Email", "Bob.Mail"}, {"PlayerName", "Bob"}});
  Account("eve", "2023-7", "vic");  // names another player's address in her record
  Put("PlayersEmails/vic.json", {{"Email", "vic"}, {"PlayerName", "Vic"}});
  Walk(5);
  EXPECT_TRUE(Gone("bob", "2023-7"));
  EXPECT_FALSE(Exists("PlayersEmails/bob.mail.json"));
  EXPECT_TRUE(Gone("eve", "2023-7"));
  EXPECT_TRUE(Exists("PlayersEmails/vic.json"));
}

TEST_F(DeveloperToolsTest, ADeletedAccountCanNoLongerSignIn) {
  DateIs(2024, 3);
  ASSERT_FALSE(test::signUp(services, "carol", "carol-password").empty());
  ASSERT_EQ(SignIn("carol", "carol-password"), 200);
  Account("carol", "2023-7");
  Walk(5);
  EXPECT_TRUE(Gone("carol", "2023-7"));
  EXPECT_EQ(SignIn("carol", "carol-password"), 401);
}

// The proxy goes on counting requests while the services behind it are down, which is how the
// repeated reads can be seen.
TEST_F(DeveloperToolsTest, AMonthThatDoesNotAnswerIsReadTenTimesASecondApart) {
  DateIs(2024, 3);
  test::DelayingProxy proxy(services.port());
  UseDatabase(proxy.DatabaseUrl());
  services.stop();  // the proxy answers 502 for every request
  BuildPanels();
  StepFor(0.1f);
  Open("DeveloperPanel");
  Click("DeleteAFKButt");
  std::vector<float> reads;
  // Runs 15 s although ten reads a second apart need about 9, so that an eleventh read would be
  // noticed.
  for (int frame = 0; frame < 30 * 15; ++frame) {
    // Comparing the count before and after a frame gives the game time of each read to within one
    // frame.
    const int before = proxy.Passed("/db/AFKplayers/2023-7.json");
    StepFor(1.0f / 30);
    if (proxy.Passed("/db/AFKplayers/2023-7.json") > before) reads.push_back(Time::time());
  }
  ASSERT_EQ(reads.size(), 10u);
  for (std::size_t i = 1; i < reads.size(); ++i) EXPECT_NEAR(reads[i] - reads[i - 1], 1.0f, 0.1f) << i;
  EXPECT_TRUE(LogContains("cleanup: the month list 2023-7 does not answer; the walk ends"));
}

class RecordEditorTest : public DeveloperToolsTest {
 protected:
  // The base class signs the game in as a Developer first; the record is then stored and the panel
  // opened, so each test starts with the editor on screen and nothing found yet.
  void SetUp() override {
    DeveloperToolsTest::SetUp();
    ASSERT_FALSE(test::signUp(services, "alice", "first-pass").empty());
    nlohmann::json record = Record("Alice", "alice.a");
    // Put replaces the whole node, so the record must bring a hash of the password used at sign-up
    // for the sign-in checks to hold.
    record["AplayerPassword"] = *AccountPassword::Hash("first-pass");
    record["DAplayerPassword"] = record["AplayerPassword"];
    record["lvl"] = 4;
    // Set equal to lvl, so that after an edit of the level the untouched copy can be told from the
    // new value.
    record["DDlvl"] = 4;
    record["AEXP"] = 12.5;
    record["coins"] = 1234567;
    record["gems"] = 40;
    Put("Players/alice.json", record);
    // Read back rather than taken from `record`, so that later comparisons are between two stored
    // forms.
    before = Node("Players/alice.json");
    BuildPanels();
    StepFor(0.1f);
    Open("DeveloperPanel");
  }
  InputField& Input(const std::string& name) { return ComponentOf<InputField>(name); }
  // Waits 0.2 s for an answer. A search that is refused sends nothing, and the wait then simply
  // passes.
  void Find(const std::string& search) {
    Input("inputFindPlayerName").SetText(search);
    Click("FindPlayerButt");
    StepFor(0.2f);
  }
  void Save() {
    Click("SaveBtt");
    StepFor(0.2f);
  }
  // Includes the writes made while seeding, so compare two counts instead of expecting a fixed
  // number.
  int Puts() const { return Answered("PUT", "Players/"); }

  nlohmann::json before;
};

TEST_F(RecordEditorTest, AFoundRecordFillsTheInputsAndIsWrittenBackAsEdited) {
  EXPECT_FALSE(Object("SaveBtt").activeSelf());
  // The node is alice; the search is lowered before it becomes a path.
  Find("ALICE");
  EXPECT_TRUE(Object("SaveBtt").activeSelf());
  EXPECT_TRUE(LogContains("Reponse: PlayerData"));
  const std::pair<const char*, const char*> filled[] = {
      {"DevName", "Alice"}, {"DevPassword", ""}, {"DevEmail", "alice.a"}, {"DevRole", "Player"},
      {"DevLevel", "4"},    {"DevEXP", "12.5"},  {"DevCoins", "1234567"}, {"DevGems", "40"},
  };
  // The password input stays empty because the record holds a hash, and an empty input on saving
  // means that the password is unchanged.
  for (const auto& [input, text] : filled) EXPECT_EQ(Input(input).text, text) << input;

  Input("DevName").SetText("Alicia");
  Input("DevLevel").SetText("9");
  // Coins accept exponent notation: 2e6 is stored as 2000000. Gems accept a fraction, but the
  // level must be a whole number.
  Input("DevCoins").SetText("2e6");
  Input("DevGems").SetText("55.5");
  Input("DevRole").SetText("Developer");
  Save();
  const nlohmann::json after = Node("Players/alice.json");
  EXPECT_EQ(after["AplayerName"], "Alicia") << "the name inside the record; the node stays";
  EXPECT_FALSE(Exists("Players/alicia.json"));
  EXPECT_EQ(after["lvl"], 9);
  EXPECT_EQ(after["coins"], 2e6);
  EXPECT_EQ(after["gems"], 55.5);
  EXPECT_EQ(after["AplayerRole"], "Developer");
  EXPECT_EQ(after["AplayerPassword"], before["AplayerPassword"]) << "an empty password keeps the hash";
  EXPECT_EQ(after["DDlvl"], 4) << "the copies keep what was read";
  EXPECT_EQ(after["DAplayerName"], before["DAplayerName"]);
  EXPECT_EQ(SignIn("alice", "first-pass"), 200);
  EXPECT_TRUE(LogContains("Dev Post To Data Base Gems:0"));
}

TEST_F(RecordEditorTest, ANewPasswordBecomesTheAccountsPassword) {
  Find("alice");
  Input("DevPassword").SetText("Second-Pass");
  Save();
  // The first check shows that the hash was replaced, the next that it is a hash and not the typed
  // text: rfind with position 0 can match at the very start only.
  const std::string hash = Node("Players/alice.json")["AplayerPassword"];
  EXPECT_NE(hash, before["AplayerPassword"]);
  EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
  EXPECT_TRUE(AccountPassword::Matches(hash, "second-pass"));
  EXPECT_EQ(Input("DevPassword").text, "") << "the clear password is kept nowhere";
  // Other letter cases than the typed Second-Pass must work at the services too, as they do in the
  // local comparison above.
  EXPECT_EQ(SignIn("alice", "SECOND-pass"), 200);
  EXPECT_EQ(SignIn("alice", "first-pass"), 401);
  EXPECT_FALSE(LogContains("Second-Pass"));
}

TEST_F(RecordEditorTest, NothingIsSentWithoutAFoundRecordOrWithANumberThatDoesNotRead) {
  const int puts = Puts();
  // An empty name and one with a space are stopped before a request is made, unlike "nobody"
  // below, which is sent and finds no record.
  for (const char* search : {"", "al ice"}) {
    Find(search);
    EXPECT_FALSE(Object("SaveBtt").activeSelf()) << '"' << search << '"';
  }
  EXPECT_FALSE(LogContains("Reponse: PlayerData")) << "no search was sent";
  Find("nobody");
  EXPECT_TRUE(LogContains("Reponse: PlayerData"));
  EXPECT_FALSE(Object("SaveBtt").activeSelf());
  Editor().SaveNewData();  // as if it were clicked: a search without a record leaves nothing to save
  // Finding alice again refills the inputs, so the bad level of the first round is gone before the
  // gems are tried and each round has one wrong input.
  for (const auto& [input, text] : {std::pair{"DevLevel", "4.5"}, std::pair{"DevGems", "lots"}}) {
    Find("alice");
    Input(input).SetText(text);
    Save();
  }
  // The unchanged count shows that no write was sent; comparing the record alone would miss a
  // write of the same values.
  EXPECT_EQ(Puts(), puts);
  EXPECT_EQ(Node("Players/alice.json"), before);
}

// Saving uses the key remembered from the last search, not the text now in the search field.
// Otherwise alice's record would overwrite bob's.
TEST_F(RecordEditorTest, TheRecordGoesBackToItsOwnNodeWhateverTheSearchFieldHoldsNow) {
  Put("Players/bob.json", Record("Bob"));
  const nlohmann::json bob = Node("Players/bob.json");
  Find("alice");
  Input("inputFindPlayerName").SetText("bob");
  Input("DevGems").SetText("7");
  Save();
  EXPECT_EQ(Node("Players/alice.json")["gems"], 7);
  EXPECT_EQ(Node("Players/bob.json"), bob);
}

TEST_F(RecordEditorTest, ANonDevelopersEditsAndDeletionsAreRefused) {
  Account("idle", "2023-7");
  const std::string player = test::signUp(services, "mallory", "mallory-pass");
  ASSERT_FALSE(player.empty());
  // Changes the session of the game's requests only. `client` keeps the Developer's, so the
  // seeding above and the checks below still have access.
  RestClient::Instance().SetCredentials("Bearer " + player);
  Find("alice");  // every session reads player records
  ASSERT_TRUE(Object("SaveBtt").activeSelf());
  Input("DevGems").SetText("999999");
  Save();
  EXPECT_EQ(Node("Players/alice.json"), before);

  DateIs(2024, 3);
  Click("DeleteAFKButt");
  // Ten reads a second apart span about 9 s, so 12 s reaches the point where the walk gives up.
  StepFor(12);  // the month list is refused, read again and given up
  EXPECT_TRUE(LogContains("cleanup: the month list 2023-7 does not answer; the walk ends"));
  EXPECT_TRUE(Exists("Players/idle.json"));
  EXPECT_TRUE(Exists("AFKplayers/2023-7/idle.json"));
  // Deletions sent with the player's session directly are refused as well.
  test::ServicesClient mallory(services, player);
  EXPECT_EQ(mallory.remove("/db/Players/idle.json").status, 403);
  EXPECT_EQ(mallory.remove("/db/AFKplayers/2023-7/idle.json").status, 403);
  EXPECT_TRUE(Exists("Players/idle.json"));
}

TEST_F(DeveloperToolsTest, TheToolsButtonShowsForTheDeveloperRoleOnly) {
  // "developer" in small letters is there because the role is compared with its exact letter case.
  for (const char* role : {"Player", "developer", ""}) {
    VarCntrl::PlayerRole = role;
    BuildPanels();
    StepFor(0.2f);
    EXPECT_FALSE(Object("DeveloperManageGameButt").activeSelf()) << '"' << role << '"';
  }
  // The role changes while the panels are already running, so the button has to follow it without
  // being built again.
  VarCntrl::PlayerRole = "Developer";
  StepFor(0.1f);
  EXPECT_TRUE(Object("DeveloperManageGameButt").activeSelf());
  VarCntrl::PlayerRole = "Player";
  StepFor(0.1f);
  EXPECT_TRUE(Object("DeveloperManageGameButt").activeSelf()) << "it is never hidden again";
  Click("DeveloperManageGameButt");
  EXPECT_TRUE(Object("DeveloperPanel").activeSelf());
}

}  // namespace
}  // namespace hatchery
