/*
 * Tests accounts and sessions from the outside: requests to /auth/ create accounts and tokens, and
 * reads of the database show what those tokens are worth. ServicesSignInTest adds the helpers for
 * both steps to the common fixture, whose `client` acts as the Developer where a test needs one.
 * Tests of token lifetimes restart the process with lifetimes of one second and then sleep past
 * them. Others look into the stored accounts and the log, or change an account through its player
 * record or the operator command.
 */
#include <sodium.h>

#include <functional>
#include <thread>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

// 64 hexadecimal digits. The letters among them matter, since a test changes their case.
const std::string kSecret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

class ServicesSignInTest : public ServicesTest {
 protected:
  // Every call makes a client of its own without a bearer. The developer's token therefore plays
  // no part, the helper works while `client` is reset, and several threads can call it at once.
  Reply post(const std::string& operation, const json& body) {
    return ServicesClient(services).post("/auth/" + operation, body);
  }
  // The status of a read of a player node with `token`.
  int readStatus(const std::string& token) {
    // No test writes this node, so the status speaks for the token: 200 when it is accepted, 401
    // when it is refused.
    return ServicesClient(services, token).get("/db/Players/someone.json").status;
  }
  // The status `read` gives once it changes to `expected`, trying for two seconds: the services trust
  // a checked token for up to a second.
  static int settlesAt(int expected, const std::function<int()>& read) {
    // Two seconds leave room beyond the one second of trust. When time runs out the last status is
    // returned, so a failed expectation shows what the server really answered.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int status = read();
    while (status != expected && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      status = read();
    }
    return status;
  }
};

TEST_P(ServicesSignInTest, RegisteredAccountsMatchNameAndPasswordInAnyLetterCase) {
  const Reply created = post("register", {{"name", "Bob"}, {"password", "Hunter2"}});
  ASSERT_EQ(created.status, 201) << created.body;
  // The name comes back in lower case, which is why BOB below counts as the same name and gets
  // 409.
  EXPECT_EQ(created.json()["name"], "bob");
  EXPECT_EQ(created.json()["kind"], "registered");
  EXPECT_EQ(created.json()["role"], "player");
  EXPECT_EQ(post("register", {{"name", "BOB"}, {"password", "other"}}).status, 409);

  const Reply signedIn = post("sign-in", {{"name", "bOb"}, {"password", "hUNTER2"}});
  ASSERT_EQ(signedIn.status, 200) << signedIn.body;
  EXPECT_EQ(readStatus(signedIn.json()["access_token"]), 200);
  EXPECT_FALSE(signedIn.json()["refresh_token"].get<std::string>().empty());

  // A wrong password and an unknown name are one and the same refusal.
  const Reply wrongPassword = post("sign-in", {{"name", "bob"}, {"password", "hunter3"}});
  const Reply unknownName = post("sign-in", {{"name", "rob"}, {"password", "hunter2"}});
  EXPECT_EQ(wrongPassword.status, 401);
  // Equal bodies keep a caller from learning which names exist.
  EXPECT_EQ(wrongPassword.body, unknownName.body);
  EXPECT_EQ(unknownName.status, 401);
}

TEST_P(ServicesSignInTest, GuestsSignInWithTheirDeviceSecretOnly) {
  const Reply created = post("guest", {{"name", "guest42"}, {"secret", kSecret}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["kind"], "guest");
  EXPECT_EQ(post("guest", {{"name", "guest42"}, {"secret", kSecret}}).status, 409);
  EXPECT_EQ(post("sign-in", {{"name", "guest42"}, {"secret", kSecret}}).status, 200);
  // Unlike a password, a device secret must match in letter case as well.
  std::string upper = kSecret;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  EXPECT_EQ(post("sign-in", {{"name", "guest42"}, {"secret", upper}}).status, 401);
  // A guest has no password, and a registered account no device secret.
  EXPECT_EQ(post("sign-in", {{"name", "guest42"}, {"password", kSecret}}).status, 401);
  // Amy's password is the very text sent as the secret below, so the refusal comes from the kind
  // of credential and not from a wrong value.
  ASSERT_EQ(post("register", {{"name", "amy"}, {"password", kSecret}}).status, 201);
  EXPECT_EQ(post("sign-in", {{"name", "amy"}, {"secret", kSecret}}).status, 401);
}

TEST_P(ServicesSignInTest, MalformedRequestsAreRefusedWithAJsonError) {
  struct Case {
    // `body` is raw text because some cases are not JSON at all, which the post helper could not
    // send.
    const char* operation;
    std::string body;
    int status;
  };
  // Names made of "guest" and digits belong to guests: register refuses guest12, while guest
  // refuses bob and guest1x. The names and passwords of 65 and 257 characters are refused for
  // their length. An unknown refresh token is well formed, so it gets 401 and not 400, and an
  // unknown operation gets 404.
  const std::vector<Case> cases = {
      {"register", "not json", 400},
      {"register", "[]", 400},
      {"register", R"({"password": "x"})", 400},
      {"register", R"({"name": 7, "password": "x"})", 400},
      {"register", R"({"name": "", "password": "x"})", 400},
      {"register", R"({"name": "bob", "password": ""})", 400},
      {"register", R"({"name": "a\u0001b", "password": "x"})", 400},
      {"register", json{{"name", std::string(65, 'a')}, {"password", "x"}}.dump(), 400},
      {"register", json{{"name", "bob"}, {"password", std::string(257, 'a')}}.dump(), 400},
      {"register", R"({"name": "guest12", "password": "x"})", 400},
      {"guest", json{{"name", "bob"}, {"secret", kSecret}}.dump(), 400},
      {"guest", json{{"name", "guest1x"}, {"secret", kSecret}}.dump(), 400},
      {"guest", R"({"name": "guest1", "secret": "short"})", 400},
      {"refresh", R"({})", 400},
      {"refresh", R"({"refresh_token": "unknown"})", 401},
      {"nothing", "{}", 404},
  };
  for (const Case& bad : cases) {
    httplib::Client raw("127.0.0.1", services.port());
    const auto reply =
        raw.Post(("/auth/" + std::string(bad.operation)).c_str(), bad.body, "application/json");
    ASSERT_TRUE(reply) << bad.body;
    EXPECT_EQ(reply->status, bad.status) << bad.operation << " " << bad.body << ": " << reply->body;
    // With exceptions turned off, a body that is not JSON becomes a discarded value, which
    // is_object reports as false, so the test fails with the body in its message instead of
    // throwing.
    const json error = json::parse(reply->body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error["error"].is_string()) << reply->body;
  }
  httplib::Client raw("127.0.0.1", services.port());
  EXPECT_EQ(raw.Get("/auth/sign-in")->status, 405);
  EXPECT_EQ(post("sign-in", {{"name", "guest1"}, {"secret", kSecret}}).status, 401);  // nothing was created
}

TEST_P(ServicesSignInTest, OfGuestsCreatedWithOneNameAtOnceExactlyOneWins) {
  constexpr int kDevices = 8;
  std::vector<int> statuses(kDevices);
  std::vector<std::thread> devices;
  for (int device = 0; device < kDevices; ++device)
    devices.emplace_back([&, device] {
      // 60 characters and four digits, 1000 to 1007, give each device a different secret of the
      // usual 64 characters. The clash is then about the name alone.
      const std::string secret = kSecret.substr(0, 60) + std::to_string(1000 + device);
      // The vector has its full size before the threads start and each one writes its own element,
      // so no lock is needed. The joins come before the counting.
      statuses[device] = post("guest", {{"name", "guest7"}, {"secret", secret}}).status;
    });
  for (auto& device : devices) device.join();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 201), 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), kDevices - 1);
}

TEST_P(ServicesSignInTest, AccessTokensExpireAndARefreshGivesANewOne) {
  client.reset();
  services.stop();
  // The lifetime is set at the start of the program, hence the restart. The developer's token was
  // issued before it and is used again for the new client.
  services.start({"--access-seconds", "1"});
  client.emplace(services, developer);
  const Reply created = post("register", {{"name", "bob"}, {"password", "pw"}});
  const std::string access = created.json()["access_token"];
  const std::string refresh = created.json()["refresh_token"];
  EXPECT_EQ(created.json()["expires_in"], 1);
  EXPECT_EQ(readStatus(access), 200);
  // 1200 ms is past the lifetime of one second, while the read above came right after the
  // registration.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  const Reply expired = ServicesClient(services, access).get("/db/Players/bob.json");
  EXPECT_EQ(expired.status, 401);
  // The message tells an expired session apart from other refusals with the same status.
  EXPECT_EQ(expired.json()["error"], "session expired or unknown");

  const Reply renewed = post("refresh", {{"refresh_token", refresh}});
  ASSERT_EQ(renewed.status, 200) << renewed.body;
  EXPECT_EQ(renewed.json()["name"], "bob");
  EXPECT_EQ(readStatus(renewed.json()["access_token"]), 200);
  // The refresh token stays the device's until it goes unused for its lifetime.
  EXPECT_EQ(renewed.json()["refresh_token"], refresh);
}

TEST_P(ServicesSignInTest, RefreshTokensExpireWhenUnused) {
  client.reset();
  services.stop();
  // `client` stays empty from here on, since the post helper does not use it.
  services.start({"--refresh-seconds", "1"});
  const Reply created = post("register", {{"name", "bob"}, {"password", "pw"}});
  // The refresh token lies unused for longer than its one second, so the refresh must fail
  // although the account still exists.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_EQ(post("refresh", {{"refresh_token", created.json()["refresh_token"]}}).status, 401);
}

TEST_P(ServicesSignInTest, SignOutEndsBothTokens) {
  const Reply created = post("register", {{"name", "bob"}, {"password", "pw"}});
  const std::string access = created.json()["access_token"];
  const std::string refresh = created.json()["refresh_token"];
  // The access token goes along as the bearer and the refresh token in the body, so one request
  // names both halves of the session.
  EXPECT_EQ(ServicesClient(services, access).post("/auth/sign-out", {{"refresh_token", refresh}}).status,
            200);
  // Read at once, without settlesAt: a sign-out has to count immediately, even for a token that
  // was checked a moment ago.
  EXPECT_EQ(readStatus(access), 401);
  EXPECT_EQ(post("refresh", {{"refresh_token", refresh}}).status, 401);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "pw"}}).status, 200);  // the account stays
}

TEST_P(ServicesSignInTest, AnonymousSessionsReadOpenNodesAndHaveNoRefreshToken) {
  const Reply anonymous = post("anonymous", json::object());
  ASSERT_EQ(anonymous.status, 200);
  EXPECT_EQ(anonymous.json()["kind"], "anonymous");
  // Without a refresh token the session cannot be prolonged; a caller asks for a new anonymous one
  // instead.
  EXPECT_FALSE(anonymous.json().contains("refresh_token"));
  EXPECT_EQ(ServicesClient(services, anonymous.json()["access_token"]).get("/db/NextID.json").body,
            R"({"NextID":5})");
}

TEST_P(ServicesSignInTest, TokensAndSecretsAreKeptOnlyAsHashes) {
  const Reply created = post("register", {{"name", "bob"}, {"password", "clear-password"}});
  const Reply guest = post("guest", {{"name", "guest1"}, {"secret", kSecret}});
  const Reply refreshed = post("refresh", {{"refresh_token", created.json()["refresh_token"]}});
  client.reset();
  // After the stop, neither the log nor the program's own writes to the store can change between
  // the checks.
  ASSERT_EQ(services.stop(), 0);
  const std::string stored = storedAccounts();
  if (services.store() == ServicesStore::Sqlite) {
    for (const auto& entry : std::filesystem::directory_iterator(services.dataFolder())) {
      if (entry.path().filename().string().starts_with("accounts.sqlite3")) {
        // The mask leaves just the nine permission bits, which must be exactly read and write for
        // the owner (0600). The prefix covers SQLite's side files as well, as they can hold the
        // same data.
        EXPECT_EQ(std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << entry.path().filename();
      }
    }
  }
  // Proves that real account data was read. On an empty text the searches below would find nothing
  // and pass for the wrong reason.
  ASSERT_NE(stored.find("$argon2id$"), std::string::npos);
  const std::string log = services.output();
  // The guest's secret and the tokens of the refresh are searched for too, since each way of
  // getting a session stores something of its own.
  for (const std::string& secret :
       {std::string("clear-password"), kSecret, created.json()["access_token"].get<std::string>(),
        created.json()["refresh_token"].get<std::string>(), guest.json()["access_token"].get<std::string>(),
        refreshed.json()["access_token"].get<std::string>()}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
}

// The record editor writes a fresh hash of the lower-cased new password into the player record.
std::string recordHash(const std::string& lowerCasedPassword) {
  // sodium_init returns 1 when it has already run, so repeated calls pass.
  EXPECT_GE(sodium_init(), 0);
  char hash[crypto_pwhash_STRBYTES];
  // libsodium picks a random salt, so two hashes of one password differ. The result is a text
  // ended by a zero byte that holds its own salt and limits, which lets it be returned as a
  // string.
  EXPECT_EQ(crypto_pwhash_str(hash, lowerCasedPassword.data(), lowerCasedPassword.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  return hash;
}

TEST_P(ServicesSignInTest, APasswordThatADeveloperSetsInTheRecordIsTheOneThatSignsIn) {
  const Reply created = post("register", {{"name", "bob"}, {"password", "old"}});
  ServicesClient bob(services, created.json()["access_token"]);
  // The player's own saves carry a hash too, but they change nothing on the server.
  ASSERT_EQ(bob.put("/db/Players/bob.json", json{{"AplayerPassword", recordHash("mine")}}.dump()).status,
            200);
  // Bob's write was answered with 200, yet "mine" does not sign in and "old" still does: a
  // player's record is data and does not reach the account.
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "mine"}}).status, 401);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "old"}}).status, 200);

  // The developer changes the record as it was read and writes it back whole, together with an
  // unrelated field, so the hash has to be picked out of an ordinary save.
  json record = client->node("Players/bob");
  record["AplayerPassword"] = recordHash("new one");
  record["coins"] = 5;
  ASSERT_EQ(client->put("/db/Players/bob.json", record.dump()).status, 200);
  // The hash was made from "new one", and sign-in lowers the letters of "New One" before it
  // compares. The old password must fail from then on.
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "New One"}}).status, 200);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "old"}}).status, 401);

  // Set by path as well; a text that is not an affordable Argon2id string is not adopted.
  ASSERT_EQ(client->put("/db/Players/bob/AplayerPassword.json", json(recordHash("third")).dump()).status,
            200);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "third"}}).status, 200);
  // An empty text, a plain password and a hash with a huge cost. Argon2 counts m in KiB, so
  // 4194304 would ask for 4 GiB at each sign-in. All three writes succeed as data, and "third"
  // must still sign in afterwards.
  for (const std::string& notAHash : {std::string(""), std::string("third"),
                                      std::string("$argon2id$v=19$m=4194304,t=1,p=1$c2FsdHNhbHQ$aGFzaA")})
    ASSERT_EQ(client->put("/db/Players/bob/AplayerPassword.json", json(notAHash).dump()).status, 200);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "third"}}).status, 200);
}

TEST_P(ServicesSignInTest, ADeveloperDeletingAPlayerRecordRemovesTheAccount) {
  const Reply created = post("register", {{"name", "bob"}, {"password", "pw"}});
  ServicesClient bob(services, created.json()["access_token"]);
  // Ties the e-mail key to bob's account first, so that the end of the test can show it was
  // released.
  ASSERT_EQ(bob.put("/db/PlayersEmails/bobby.json", R"({"Email": "bobby"})").status, 200);
  ASSERT_EQ(client->remove("/db/Players/bob.json").status, 200);
  // Bob's client still sends the token from before the deletion. It must fail at once, as must the
  // refresh token and the password, because a session that outlived its account would act for
  // nobody.
  EXPECT_EQ(bob.get("/db/NextID.json").status, 401);
  EXPECT_EQ(post("refresh", {{"refresh_token", created.json()["refresh_token"]}}).status, 401);
  EXPECT_EQ(post("sign-in", {{"name", "bob"}, {"password", "pw"}}).status, 401);
  // The name and the e-mail key are free again.
  const Reply again = post("register", {{"name", "bob"}, {"password", "new"}});
  // 201 in place of 409 shows that the old account is really gone. The put below then writes the
  // same e-mail key under the new account.
  ASSERT_EQ(again.status, 201);
  EXPECT_EQ(ServicesClient(services, again.json()["access_token"])
                .put("/db/PlayersEmails/bobby.json", R"({"Email": "bobby"})")
                .status,
            200);
}

TEST_P(ServicesSignInTest, TheDeveloperRoleIsGrantedAndRevokedByTheOperatorCommand) {
  // The account is named Amy here and AMY in the command, which must find it in any letter case.
  const std::string token = signUp(services, "Amy", "pw");
  ServicesClient amy(services, token);
  EXPECT_EQ(amy.get("/db/Players.json").status, 403);
  // Reads with the same token each time, so a changed answer comes from the role and not from a
  // new session.
  const auto readAll = [&] { return amy.get("/db/Players.json").status; };
  EXPECT_EQ(services.runCommand({"grant-developer", "AMY"}), 0);
  EXPECT_EQ(settlesAt(200, readAll), 200);  // on the session amy already has
  // A new sign-in reports the role as well, so a client can learn it without trying a read.
  EXPECT_EQ(post("sign-in", {{"name", "amy"}, {"password", "pw"}}).json()["role"], "developer");
  EXPECT_EQ(services.runCommand({"revoke-developer", "amy"}), 0);
  EXPECT_EQ(settlesAt(403, readAll), 403);
  // An unknown name gives status 1 and a message, and creates no account.
  EXPECT_EQ(services.runCommand({"grant-developer", "nobody"}), 1);
  EXPECT_NE(services.output().find("no account named nobody"), std::string::npos);
}

// ServicesTest's instantiation does not reach a derived fixture, so this one needs its own. The
// tests of ServicesTest are not run again through it.
HATCHERY_ON_EACH_STORE(ServicesSignInTest);

}  // namespace
}  // namespace hatchery::test
