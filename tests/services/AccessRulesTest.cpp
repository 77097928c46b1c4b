/*
 * Checks what each kind of session may read, write and delete in the services' database tree, and
 * which password hashes its reads reveal. The set-up signs in the sessions, keeps their tokens by
 * name and fills the tree through the fixture's client; the tests then send requests under those
 * names with as(). Where a request must have no effect, the text of the whole tree is compared
 * before and after. The first tests go through tables of refused and allowed requests, the later
 * ones cover forged roles, hidden hashes, e-mail records and encoded paths. They are parameterised
 * tests, so the last macro has to instantiate them.
 */
#include "ServicesTest.h"
#include "TreeRows.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

// Signed-in players alice and bob, guest7, an anonymous session and the fixture's Developer, with
// a record of each player in every owned collection.
class ServicesAccessRulesTest : public ServicesTest {
 protected:
  // The base set-up has to come first, because it supplies the services, the client and the
  // developer token used here.
  void SetUp() override {
    ServicesTest::SetUp();
    tokens["alice"] = signUp(services, "alice", "pw");
    tokens["bob"] = signUp(services, "bob", "pw");
    tokens["guest7"] = ServicesClient(services)
                           .post("/auth/guest", {{"name", "guest7"}, {"secret", std::string(64, 'a')}})
                           .json()["access_token"];
    tokens["anonymous"] =
        ServicesClient(services).post("/auth/anonymous", json::object()).json()["access_token"];
    tokens["developer"] = developer;
    // These two names stand for requests without a valid session and are answered 401. The other
    // names are known sessions, so a refusal for them is 403.
    tokens["nobody"] = "";
    tokens["forged"] = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    for (const std::string name : {"alice", "bob", "guest7"}) {
      for (const std::string collection : {"Players", "EggsData", "AFKplayers/2026-3"})
        ASSERT_EQ(client->put("/db/" + collection + "/" + name + ".json", record(name).dump()).status, 200);
    }
    // Reviews is a node that sessions may write to but only a Developer may read, and Other is one
    // that no rule opens to players.
    ASSERT_EQ(client->put("/db/Reviews/1-1-2026/1:2:3_bob.json", R"({"Review": "ok"})").status, 200);
    ASSERT_EQ(client->put("/db/Other/x.json", "1").status, 200);
  }

  // Hash fields sit at three depths and under different names, and every value names its owner, so
  // a comparison shows which hash came through and from where.
  static json record(const std::string& name) {
    return {
        {"AplayerName", name},
        {"AplayerPassword", "hash-of-" + name},
        {"DAplayerPassword", "hash-of-" + name},
        {"AplayerRole", ""},
        {"pets", {{"PlayerPassword", "deep-" + name}, {"inner", {{"AplayerPassword", "deeper-" + name}}}}},
        {"coins", 10}};
  }

  // The name must be a key of tokens, since at() throws otherwise. The path is sent as given, so
  // the caller encodes it, and an empty path addresses the root as "/db/.json". Any method other
  // than GET and PUT is sent as a delete. The default body is the JSON number 1.
  Reply as(const std::string& who, const std::string& method, const std::string& path,
           const std::string& body = "1") {
    ServicesClient own(services, tokens.at(who));
    const std::string target = "/db/" + path + ".json";
    if (method == "GET") return own.get(target);
    if (method == "PUT") return own.put(target, body);
    return own.remove(target);
  }

  // The reply text of the root serves as a snapshot; two equal texts mean that no node was added,
  // changed or removed in between.
  std::string everything() { return client->get("/db/.json").body; }

  std::map<std::string, std::string> tokens;
};

// The path is relative to the database root and has no ".json" ending; as() adds both.
struct Rule {
  const char* who;
  const char* method;
  const char* path;
  int status;
};

TEST_P(ServicesAccessRulesTest, RefusalsAnswer401Or403AndChangeNothing) {
  // Owning a record gives no right over its parent: alice may delete her own entry in
  // AFKplayers/2026-3, but not the month. A path below a foreign record, such as
  // Players/bob/coins, is refused like the record itself. Shared nodes differ by method: an
  // anonymous session may read and write NextID but not delete it, and may add a review but not
  // read any.
  const std::vector<Rule> refused = {
      {"nobody", "GET", "Players/alice", 401},
      {"nobody", "PUT", "NextID", 401},
      {"nobody", "DELETE", "Players/alice", 401},
      {"forged", "GET", "NextID", 401},
      {"forged", "PUT", "Players/alice", 401},
      {"alice", "PUT", "Players/bob", 403},
      {"alice", "DELETE", "Players/bob", 403},
      {"alice", "PUT", "Players/bob/coins", 403},
      {"alice", "PUT", "EggsData/bob", 403},
      {"alice", "GET", "EggsData/bob", 403},
      {"alice", "PUT", "AFKplayers/2026-3/bob", 403},
      {"alice", "DELETE", "AFKplayers/2026-3/bob", 403},
      {"guest7", "PUT", "Players/alice", 403},
      {"anonymous", "PUT", "Players/alice", 403},
      {"anonymous", "PUT", "PlayersEmails/anyone", 403},
      {"alice", "GET", "Players", 403},
      {"alice", "PUT", "Players", 403},
      {"alice", "GET", "", 403},
      {"alice", "DELETE", "", 403},
      {"alice", "GET", "AFKplayers/2026-3", 403},
      {"alice", "DELETE", "AFKplayers/2026-3", 403},
      {"alice", "GET", "AFKplayers", 403},
      {"alice", "GET", "Reviews", 403},
      {"alice", "GET", "Reviews/1-1-2026/1:2:3_bob", 403},
      {"anonymous", "GET", "PurchaseHistory", 403},
      {"alice", "DELETE", "Reviews/1-1-2026/1:2:3_bob", 403},
      {"anonymous", "DELETE", "NextID", 403},
      {"anonymous", "DELETE", "LeaderBoardCPR", 403},
      {"alice", "PUT", "DefaultPlayerData", 403},
      {"alice", "DELETE", "DefaultEggsData", 403},
      {"alice", "GET", "Other", 403},
      {"alice", "PUT", "Other/x", 403},
      {"alice", "GET", "Other/x", 403},
  };
  // One snapshot is enough for the whole table, since no row may change the tree.
  const std::string before = everything();
  for (const Rule& rule : refused) {
    const Reply reply = as(rule.who, rule.method, rule.path);
    EXPECT_EQ(reply.status, rule.status)
        << rule.who << " " << rule.method << " " << rule.path << ": " << reply.body;
    // Parsing without exceptions turns a body that is not JSON into a discarded value, so the
    // check below fails with the body printed instead of ending the test. The object check has to
    // come first, because the value is then indexed by key.
    const json error = json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error["error"].is_string()) << reply.body;
    // Compared after every row, so that a failure names the request that changed something.
    EXPECT_EQ(everything(), before) << rule.who << " " << rule.method << " " << rule.path;
  }
}

TEST_P(ServicesAccessRulesTest, OwnersSharedNodesAndDevelopersAreAllowed) {
  // The rows change the tree as they go, so their order counts. The first replaces alice's whole
  // record by the number 1 and the second writes a child beneath it; EggsData/bob is read before
  // it is deleted, and alice's record is deleted last.
  const std::vector<Rule> allowed = {
      {"alice", "PUT", "Players/alice", 200},
      {"alice", "PUT", "Players/alice/coins", 200},
      {"alice", "GET", "EggsData/alice", 200},
      {"alice", "PUT", "EggsData/alice", 200},
      {"alice", "PUT", "AFKplayers/2026-4/alice", 200},
      {"alice", "DELETE", "AFKplayers/2026-3/alice", 200},
      {"guest7", "PUT", "Players/guest7", 200},
      {"alice", "GET", "Players/bob", 200},
      {"anonymous", "GET", "Players/bob", 200},
      {"anonymous", "GET", "DefaultPlayerData", 200},
      {"anonymous", "GET", "DefaultEggsData", 200},
      {"anonymous", "GET", "NextID", 200},
      {"anonymous", "PUT", "NextID", 200},
      {"guest7", "GET", "LeaderBoardCPR", 200},
      {"guest7", "PUT", "LeaderBoardCPR/dTopPlayersNames/3", 200},
      {"anonymous", "PUT", "Reviews/2-1-2026/4:5:6_x", 200},
      {"alice", "PUT", "PurchaseHistory/2-1-2026/4:5:6_alice", 200},
      {"developer", "PUT", "Players/bob/coins", 200},
      {"developer", "GET", "EggsData/bob", 200},
      {"developer", "GET", "AFKplayers/2026-3", 200},
      {"developer", "GET", "Reviews", 200},
      {"developer", "PUT", "DefaultPlayerData/coins", 200},
      {"developer", "GET", "Other", 200},
      {"developer", "DELETE", "AFKplayers/2026-3/bob", 200},
      {"developer", "DELETE", "EggsData/bob", 200},
      {"alice", "DELETE", "Players/alice", 200},
  };
  for (const Rule& rule : allowed) {
    const Reply reply = as(rule.who, rule.method, rule.path);
    EXPECT_EQ(reply.status, rule.status)
        << rule.who << " " << rule.method << " " << rule.path << ": " << reply.body;
  }
  // The statuses alone would not prove an effect. The developer's write has replaced the 10 in
  // bob's coins by the default body 1, and the deleted nodes read as null.
  EXPECT_EQ(client->node("Players/bob/coins"), 1);
  EXPECT_TRUE(client->node("Players/alice").is_null());
  EXPECT_TRUE(client->node("EggsData/bob").is_null());
}

TEST_P(ServicesAccessRulesTest, ARoleWrittenIntoARecordGrantsNothing) {
  json forged = record("alice");
  forged["AplayerRole"] = "Developer";
  forged["DAplayerRole"] = "Developer";
  ASSERT_EQ(as("alice", "PUT", "Players/alice", forged.dump()).status, 200);
  // Taken after alice's write to her own record, which is allowed and does change the tree; the
  // requests below must not.
  const std::string before = everything();
  EXPECT_EQ(as("alice", "PUT", "Players/bob", forged.dump()).status, 403);
  EXPECT_EQ(as("alice", "GET", "Players").status, 403);
  EXPECT_EQ(as("alice", "DELETE", "AFKplayers/2026-3").status, 403);
  // Reading bob's record is open to alice, so the forged role shows in the hash: a real Developer
  // would get its value here.
  EXPECT_EQ(as("alice", "GET", "Players/bob").json()["AplayerPassword"], "");
  EXPECT_EQ(everything(), before);
}

TEST_P(ServicesAccessRulesTest, PasswordHashesReachOnlyTheOwnerAndDevelopersAtEveryDepth) {
  // A hidden hash is replaced by an empty text, not left out. Comparing whole records therefore
  // also shows that the other fields, such as coins, arrive unchanged.
  json hidden = record("bob");
  hidden["AplayerPassword"] = hidden["DAplayerPassword"] = "";
  hidden["pets"]["PlayerPassword"] = hidden["pets"]["inner"]["AplayerPassword"] = "";
  EXPECT_EQ(as("alice", "GET", "Players/bob").json(), hidden);
  EXPECT_EQ(as("anonymous", "GET", "Players/bob").json(), hidden);
  // Starting the read further down must not reveal more: pets, inner and finally the hash field
  // itself are asked for directly.
  EXPECT_EQ(as("alice", "GET", "Players/bob/pets").json(), hidden["pets"]);
  EXPECT_EQ(as("alice", "GET", "Players/bob/pets/inner").json(), hidden["pets"]["inner"]);
  EXPECT_EQ(as("alice", "GET", "Players/bob/AplayerPassword").json(), "");
  EXPECT_EQ(as("alice", "GET", "Players/bob/coins").json(), 10);

  EXPECT_EQ(as("bob", "GET", "Players/bob").json(), record("bob"));
  EXPECT_EQ(as("bob", "GET", "Players/bob/pets/inner/AplayerPassword").json(), "deeper-bob");
  EXPECT_EQ(as("developer", "GET", "Players/bob").json(), record("bob"));
  // A whole collection: every hash for a Developer, nothing at all for a player.
  const json players = as("developer", "GET", "Players").json();
  for (const std::string name : {"alice", "bob", "guest7"}) EXPECT_EQ(players[name], record(name)) << name;
  EXPECT_EQ(as("developer", "GET", "").json()["EggsData"]["bob"], record("bob"));
  EXPECT_EQ(as("bob", "GET", "Players").status, 403);

  // A shared node has no owner: only Developers see a hash field in it.
  ASSERT_EQ(as("alice", "PUT", "LeaderBoardCPR/extra", R"({"rows": {"PlayerPassword": "x"}})").status, 200);
  // Alice wrote this field herself and still reads it back empty, unlike the creator of an e-mail
  // record, who gets the hash back.
  EXPECT_EQ(as("alice", "GET", "LeaderBoardCPR/extra").json(),
            json::parse(R"({"rows": {"PlayerPassword": ""}})"));
  EXPECT_EQ(as("developer", "GET", "LeaderBoardCPR/extra/rows/PlayerPassword").json(), "x");
}

TEST_P(ServicesAccessRulesTest, HashesStayHiddenInStreamedReadsAndInRecordsSplitIntoRows) {
  // A collection written whole, big enough to be streamed, with records big enough to be split
  // into rows by a write below them.
  json players;
  // Twenty records with 14,000 characters of padding make 280,000, which already exceeds the 256 *
  // 1024 = 262,144 checked below.
  for (int i = 0; i < 20; ++i) {
    json filler = record("p" + std::to_string(i));
    filler["padding"] = std::string(14000, 'x');
    players["p" + std::to_string(i)] = filler;
  }
  // Here the padding lies inside pets, so that this node is itself big enough to be split and not
  // only the record around it.
  for (const std::string name : {"alice", "bob"}) {
    players[name] = record(name);
    players[name]["pets"]["padding"] = std::string(20000, 'x');
  }
  // This replaces the collection, so guest7's record from the set-up is gone; the session remains
  // and is used as a reader below.
  ASSERT_EQ(client->put("/db/Players.json", players.dump()).status, 200);
  // bob changes his password and a hash deep in his pets: his record and his pets become rows,
  // each hash its own row.
  ASSERT_EQ(as("bob", "PUT", "Players/bob/AplayerPassword", R"("new-hash")").status, 200);
  ASSERT_EQ(as("bob", "PUT", "Players/bob/pets/inner/AplayerPassword", R"("new-deep")").status, 200);
  // The expected tree follows bob's two writes, so that the comparisons below cover the new
  // hashes.
  players["bob"]["AplayerPassword"] = "new-hash";
  players["bob"]["pets"]["inner"]["AplayerPassword"] = "new-deep";
  // These counts guard the premise: if nothing had been split, the reads below would pass without
  // testing rows at all. The last one is a hash that bob did not write, which became a row when
  // his pets were split.
  ASSERT_GE(storedRows({{"Players", "bob", "pets"}}), 2);
  ASSERT_EQ(storedRows({{"Players", "bob", "AplayerPassword"}}), 1);
  ASSERT_EQ(storedRows({{"Players", "bob", "pets", "PlayerPassword"}}), 1);

  const Reply all = as("developer", "GET", "Players");
  ASSERT_EQ(all.status, 200);
  EXPECT_GT(all.body.size(), 256u * 1024) << "a read this big is streamed";
  EXPECT_EQ(all.json(), players);
  EXPECT_EQ(as("developer", "GET", "").json()["Players"], players);
  EXPECT_EQ(as("bob", "GET", "Players/bob").json(), players["bob"]);

  // All four hashes are blanked, the two just written and the two that were only moved into rows
  // by the split.
  json hidden = players["bob"];
  hidden["AplayerPassword"] = hidden["DAplayerPassword"] = "";
  hidden["pets"]["PlayerPassword"] = hidden["pets"]["inner"]["AplayerPassword"] = "";
  // The record, its pets and single hashes are read separately, since a read may start above a
  // hash's row or exactly on it.
  for (const std::string who : {"alice", "guest7", "anonymous"}) {
    EXPECT_EQ(as(who, "GET", "Players/bob").json(), hidden) << who;
    EXPECT_EQ(as(who, "GET", "Players/bob/pets").json(), hidden["pets"]) << who;
    EXPECT_EQ(as(who, "GET", "Players/bob/AplayerPassword").json(), "") << who;
    EXPECT_EQ(as(who, "GET", "Players/bob/pets/PlayerPassword").json(), "") << who;
  }
  EXPECT_EQ(as("alice", "GET", "Players").status, 403);
}

TEST_P(ServicesAccessRulesTest, AnEmailRecordBelongsToTheAccountThatCreatedIt) {
  const std::string email = R"({"Email": "al", "PlayerName": "alice", "PlayerPassword": "hash-a"})";
  // The first write to a free key makes its session the owner; the checks below show that the
  // names inside the record do not decide this.
  ASSERT_EQ(as("alice", "PUT", "PlayersEmails/al", email).status, 200);
  const std::string before = everything();
  EXPECT_EQ(as("bob", "PUT", "PlayersEmails/al").status, 403);
  EXPECT_EQ(as("bob", "DELETE", "PlayersEmails/al").status, 403);
  // A field below the record follows the record's owner as well.
  EXPECT_EQ(as("bob", "PUT", "PlayersEmails/al/PlayerName").status, 403);
  EXPECT_EQ(everything(), before);
  // Every session checks whether an e-mail is taken, but the hash is the creator's.
  EXPECT_EQ(as("anonymous", "GET", "PlayersEmails/al").json()["PlayerPassword"], "");
  EXPECT_EQ(as("alice", "GET", "PlayersEmails/al").json()["PlayerPassword"], "hash-a");
  // Changing the player name inside leaves the ownership alone, as alice's deletion below still
  // succeeds.
  EXPECT_EQ(as("alice", "PUT", "PlayersEmails/al/PlayerName", R"("Alice")").status, 200);
  // Deleted, the key is free for the next account.
  ASSERT_EQ(as("alice", "DELETE", "PlayersEmails/al").status, 200);
  EXPECT_EQ(as("bob", "PUT", "PlayersEmails/al", email).status, 200);
  // The record bob has just written names "alice" as its player, yet she is refused, because bob's
  // session created it.
  EXPECT_EQ(as("alice", "PUT", "PlayersEmails/al", email).status, 403);
  // Deleting the collection from above must release the owners too; otherwise bob would still hold
  // the key and the next write would answer 403.
  ASSERT_EQ(as("developer", "DELETE", "PlayersEmails").status, 200);
  EXPECT_EQ(as("alice", "PUT", "PlayersEmails/al", email).status, 200);
}

TEST_P(ServicesAccessRulesTest, ReviewAndPurchasePathsWithPunctuationStayOneSegment) {
  // As the game's client sends them: every byte outside the unreserved set percent-encoded.
  const std::vector<std::pair<std::string, std::string>> paths = {
      {"Reviews/17-12-2026/21%3A4%3A9_player1", "21:4:9_player1"},
      {"PurchaseHistory/17-12-2026/9%3A5%3A3_player1_%27%272%2C29%20USD%27%27", "9:5:3_player1_''2,29 USD''"},
      {"PurchaseHistory/17-12-2026/9:5:4_player1_''2,29%20USD''", "9:5:4_player1_''2,29 USD''"},
  };
  // Decoding must come after the path is split. For example 9%3A5%3A3 becomes 9:5:3, %27 an
  // apostrophe, %2C a comma and %20 a space, all within one key. The third path sends its colons,
  // comma and apostrophes unencoded and must give the same kind of key.
  for (const auto& [path, key] : paths)
    ASSERT_EQ(as("anonymous", "PUT", path, R"({"a": 1})").status, 200) << path;
  // Comparing the whole day shows that the review is its only entry and that nothing was split off
  // beside it.
  EXPECT_EQ(client->node("Reviews/17-12-2026"), json::parse(R"({"21:4:9_player1": {"a": 1}})"));
  const json purchases = client->node("PurchaseHistory/17-12-2026");
  // The two purchases differ only in the second, 3 and 4, so two entries mean that neither
  // replaced the other.
  EXPECT_EQ(purchases.size(), 2u);
  for (const auto& [path, key] : paths) {
    if (path.starts_with("Purchase")) {
      EXPECT_EQ(purchases[key], json::parse(R"({"a": 1})")) << key;
    }
  }
}

// A TEST_P body runs only through an instantiation, so without this line the tests above would
// compile and not be run.
HATCHERY_ON_EACH_STORE(ServicesAccessRulesTest);

}  // namespace
}  // namespace hatchery::test
