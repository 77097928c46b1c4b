// Two devices create at the same moment: each guest number is handed out once, and of two
// registrations of one name exactly one creates anything.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "LoginFixture.h"
#include "online/AccountCreation.h"
#include "online/CloudPaths.h"
#include "online/EggsPanelData.h"
#include "online/EmailsData.h"
#include "online/GuestNumbers.h"
#include "online/PlayerData.h"
#include "platform/text/LowerCase.h"
#include "platform/web/Session.h"

namespace hatchery {
namespace {

// Has no behaviour of its own; it is there because a routine needs a component to run on, and each
// device gets a separate one.
class Owner : public Component {};

class ConcurrentCreationTest : public test::LoginFixture {
 protected:
  // Two components to run the two devices' routines.
  std::pair<Component*, Component*> Owners() {
    // Loads a new scene on each call, so the components of an earlier call must not be used after
    // it.
    Scene& scene = LoadScene("Devices", [](Scene& s) {
      s.CreateObject("DeviceA").AddComponent<Owner>();
      s.CreateObject("DeviceB").AddComponent<Owner>();
    });
    return {&scene.FindIncludingInactive("DeviceA")->RequireComponent<Owner>(),
            &scene.FindIncludingInactive("DeviceB")->RequireComponent<Owner>()};
  }
};

TEST_F(ConcurrentCreationTest, TwoGuestsAtOnceGetTwoNumbers) {
  // With the counter at 41 the next two numbers are 42 and 43, which the checks below rely on.
  CounterIs(41);
  auto [ownerA, ownerB] = Owners();
  // Each device with its own session and database client.
  auto sessionA = std::make_shared<Session>(Configuration::Get("SignInUrl"));
  auto sessionB = std::make_shared<Session>(Configuration::Get("SignInUrl"));
  RestClient restA(services.baseUrl()), restB(services.baseUrl());
  restA.SetCredentialSource(sessionA);
  restB.SetCredentialSource(sessionB);
  // Both routines are started before a frame runs, so their requests overlap instead of one guest
  // being finished before the other begins.
  Pending<GuestNumbers::NewGuest> a = GuestNumbers::Create(*ownerA, *sessionA, restA);
  Pending<GuestNumbers::NewGuest> b = GuestNumbers::Create(*ownerB, *sessionB, restB);
  ASSERT_TRUE(FramesUntil([&] { return a.done() && b.done(); }));
  ASSERT_EQ(a.result().outcome, GuestNumbers::NewGuest::Outcome::Created);
  ASSERT_EQ(b.result().outcome, GuestNumbers::NewGuest::Outcome::Created);
  // Which device gets which number is left open, hence a set. Had both received guest42, the set
  // would shrink to one name and the comparison would fail.
  EXPECT_EQ((std::set<std::string>{a.result().name, b.result().name}),
            (std::set<std::string>{"guest42", "guest43"}));
  // 41 plus two guests is 43: a collision between the devices must not use up a number.
  EXPECT_EQ(client->node("NextID")["NextID"], 43);
  EXPECT_EQ(sessionA->Name(), a.result().name);
  EXPECT_EQ(sessionB->Name(), b.result().name);
}

TEST_F(ConcurrentCreationTest, OfTwoRegistrationsOfOneNameOneWins) {
  // The equal passwords matter: the loser must not be taken for the winner because its password
  // happens to fit the account.
  struct Case {
    const char* what;
    const char* passwordA;
    const char* passwordB;
  } cases[] = {{"different passwords", "first", "second"}, {"one password", "same", "same"}};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A name for each round, Rex0 and then Rex1, so that the second round does not run into the
    // account the first one left.
    const std::string name = "Rex" + std::to_string(round++);
    auto [ownerA, ownerB] = Owners();
    // The name and e-mail go into the shared state before the records are written, since the
    // records take them from there. The records are kept as text, so building the second form
    // leaves the first unchanged.
    auto form = [&](const std::string& email, const char* password) {
      AccountCreation::Form f;
      f.name = name;
      f.password = password;
      f.email = email;
      VarCntrl::PlayerName = name;
      VarCntrl::PlayerEmail = email;
      f.playerJson = WriteRecord(PlayerData());
      f.eggsJson = WriteRecord(EggsPanelData());
      f.emailJson = WriteRecord(EmailsData());
      return f;
    };
    Pending<AccountCreation::Result> a = AccountCreation::Create(*ownerA, form(name + "-a", c.passwordA));
    Pending<AccountCreation::Result> b = AccountCreation::Create(*ownerB, form(name + "-b", c.passwordB));
    ASSERT_TRUE(FramesUntil([&] { return a.done() && b.done(); }));
    const std::multiset<AccountCreation::Result> results = {a.result(), b.result()};
    // A multiset ignores which device won but still counts, so two Created or two NameTaken fail.
    EXPECT_EQ(results, (std::multiset<AccountCreation::Result>{AccountCreation::Result::Created,
                                                               AccountCreation::Result::NameTaken}));
    // The e-mail tells the two devices apart: Rex0-a belongs to the first and Rex0-b to the
    // second. The player record must carry the winner's, and the loser must not leave an e-mail
    // entry behind, whose key would be rex0-b if the first device won.
    const std::string winner = a.result() == AccountCreation::Result::Created ? name + "-a" : name + "-b";
    const std::string loser = a.result() == AccountCreation::Result::Created ? name + "-b" : name + "-a";
    EXPECT_EQ(client->node("Players/" + LowerCase(name))["AplayerEmail"], winner);
    EXPECT_FALSE(client->node("PlayersEmails/" + LowerCase(winner)).is_null());
    EXPECT_TRUE(client->node("PlayersEmails/" + LowerCase(loser)).is_null());
  }
}

}  // namespace
}  // namespace hatchery
