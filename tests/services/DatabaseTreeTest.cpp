/*
 * Drives the JSON tree served under /db/ over HTTP: a test writes with PUT or DELETE, reads back
 * with a GET or client->node, and compares whole values. The fixture's put and remove wrap the
 * writes that must succeed; where the answer itself matters, a test calls the client directly.
 * Paths are given in URL form, so percent escapes reach the service undecoded. The cases are
 * parameterized and name no store, so one set of expectations has to hold for whatever store they
 * are instantiated with.
 */
#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

class ServicesTreeTest : public ServicesTest {
 protected:
  void put(const std::string& path, const json& value) {
    // dump() turns the value into JSON text, so a C++ string arrives as a quoted JSON string. The
    // ASSERT below leaves only this helper when it fails; the calling test goes on, and its later
    // expectations may then fail as well.
    const Reply reply = client->put("/db/" + path + ".json", value.dump());
    ASSERT_EQ(reply.status, 200) << path << ": " << reply.body;
  }
  void remove(const std::string& path) {
    const Reply reply = client->remove("/db/" + path + ".json");
    ASSERT_EQ(reply.status, 200) << path << ": " << reply.body;
  }
};

TEST_P(ServicesTreeTest, MissingNodeReadsAsNull) {
  const Reply reply = client->get("/db/Players/nobody.json");
  EXPECT_EQ(reply.status, 200);
  // The raw text is compared, so an empty body would not pass for a null.
  EXPECT_EQ(reply.body, "null");
  EXPECT_EQ(client->node("Players/nobody/deeper/still"), nullptr);
}

TEST_P(ServicesTreeTest, RecordRoundTripsWithItsValues) {
  // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold. The name
  // carries a quote, a backslash and a non-ASCII letter, which need escaping or UTF-8 on the way.
  // Inside the array "mixed", the null and the empty array have to come back in their places,
  // unlike a null member of an object, which is dropped.
  const json record = {{"AplayerName", "Zoë \"quoted\" \\ name"},
                       {"coins", 1234.5},
                       {"big", 9007199254740993LL},
                       {"negative", -7},
                       {"TTutorial", true},
                       {"dLvl", {1, 2, 3}},
                       {"mixed", {nullptr, "x", json::object({{"in", "array"}}), json::array()}},
                       {"nested", {{"deeper", {{"deepest", false}}}}},
                       {"empty", ""}};
  put("Players/zoe", record);
  EXPECT_EQ(client->node("Players/zoe"), record);
  EXPECT_EQ(client->node("Players/zoe/nested/deeper"), json({{"deepest", false}}));
  EXPECT_EQ(client->node("Players/zoe/coins"), 1234.5);
}

TEST_P(ServicesTreeTest, PutAnswersWithTheStoredValue) {
  const Reply reply = client->put("/db/NextIDcopy.json", R"({"NextID": 9})");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.json(), json({{"NextID", 9}}));
}

TEST_P(ServicesTreeTest, PutCreatesMissingParentsAndParentReadsAsItsChildren) {
  put("AFKplayers/2021-3/bob", {{"AFK", ""}});
  put("AFKplayers/2021-3/amy", {{"AFK", ""}});
  put("AFKplayers/2021-4/bob", {{"AFK", ""}});
  // Bob's node under 2021-4 must not show up here, though it has the same last key.
  EXPECT_EQ(client->node("AFKplayers/2021-3"), json({{"amy", {{"AFK", ""}}}, {"bob", {{"AFK", ""}}}}));
  EXPECT_EQ(client->node("AFKplayers"), json({{"2021-3", {{"amy", {{"AFK", ""}}}, {"bob", {{"AFK", ""}}}}},
                                              {"2021-4", {{"bob", {{"AFK", ""}}}}}}));
}

TEST_P(ServicesTreeTest, PutReplacesTheWholeSubtree) {
  put("Players/bob", {{"coins", 1}, {"gems", 2}, {"pets", {{"a", 1}}}});
  // A PUT does not merge: gems and pets are gone afterwards because the new value lacks them.
  put("Players/bob", {{"coins", 3}});
  EXPECT_EQ(client->node("Players/bob"), json({{"coins", 3}}));
  put("Players/bob/coins", "text now");
  EXPECT_EQ(client->node("Players/bob"), json({{"coins", "text now"}}));
}

TEST_P(ServicesTreeTest, PutBelowAValueTurnsItIntoAnObject) {
  put("Players/bob", 5);
  // A node holds either a plain value or children, so the 5 gives way once a child is written
  // below it.
  put("Players/bob/coins", 7);
  EXPECT_EQ(client->node("Players/bob"), json({{"coins", 7}}));
}

TEST_P(ServicesTreeTest, NullAndEmptyObjectRemoveANode) {
  // The third value has members, but both amount to nothing: {"a": {}, "b": null} loses a and b
  // and is then itself an empty object.
  for (const json& nothing : {json(nullptr), json::object(), json({{"a", json::object()}, {"b", nullptr}})}) {
    // Written anew each round, so that there is a node to remove; otherwise the null read below
    // would prove nothing.
    put("Players/bob", {{"coins", 1}});
    put("Players/bob", nothing);
    EXPECT_EQ(client->node("Players/bob"), nullptr) << nothing.dump();
  }
}

TEST_P(ServicesTreeTest, NullMembersAreLeftOut) {
  put("Players/bob", {{"coins", 1}, {"gone", nullptr}});
  EXPECT_EQ(client->node("Players/bob"), json({{"coins", 1}}));
}

TEST_P(ServicesTreeTest, DeleteRemovesTheSubtreeAndSucceedsOnAMissingNode) {
  put("Players/bob", {{"coins", 1}, {"pets", {{"a", 1}}}});
  put("Players/amy", {{"coins", 2}});
  remove("Players/bob");
  EXPECT_EQ(client->node("Players/bob"), nullptr);
  EXPECT_EQ(client->node("Players"), json({{"amy", {{"coins", 2}}}}));
  // Sent directly rather than through the helper, because the body of a repeated delete is checked
  // too.
  const Reply again = client->remove("/db/Players/bob.json");
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body, "null");
  remove("Players/amy");
  EXPECT_EQ(client->node("Players"), nullptr);  // no children left: no node
}

TEST_P(ServicesTreeTest, NodesWhoseKeysShareAPrefixStaySeparate) {
  // Path segment and the key it names; space sorts right after the store's separator.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"a", "a"},   {"a%20b", "a b"}, {"a!", "a!"},     {"ab", "ab"},
      {"a~", "a~"}, {"a.b", "a.b"},   {"a%C3%A9", "aé"}};
  for (const auto& [segment, key] : keys) put("k/" + segment, key);
  // Must take only the node a. Keys such as "a!" and "ab" start with the same letter, so a delete
  // by bare string prefix would remove them as well.
  remove("k/a");
  // Replaces the text under "a.b" with an object, which must not disturb the neighbours either.
  put("k/a.b", {{"x", 1}});
  const json expected = {{"a b", "a b"}, {"a!", "a!"},        {"ab", "ab"},
                         {"a~", "a~"},   {"a.b", {{"x", 1}}}, {"aé", "aé"}};
  EXPECT_EQ(client->node("k"), expected);
}

TEST_P(ServicesTreeTest, EachSegmentIsDecodedOnItsOwn) {
  put("PlayersEmails/john.doe", {{"Email", "john.doe"}});
  // %2F becomes a slash inside one key, "a/b", after the path has been split. Decoding first would
  // make two levels, and the read of Players/a below would find a node.
  put("Players/a%2Fb", {{"name", "a/b"}});
  put("Players/50%25%20off%3F%23", 1);
  EXPECT_EQ(client->node("Players"), json({{"a/b", {{"name", "a/b"}}}, {"50% off?#", 1}}));
  EXPECT_EQ(client->node("Players/a"), nullptr);
  EXPECT_EQ(client->node("PlayersEmails"), json({{"john.doe", {{"Email", "john.doe"}}}}));
  // %2E is an escaped dot, so this names the same node as john.doe.
  EXPECT_EQ(client->node("PlayersEmails/john%2Edoe"), json({{"Email", "john.doe"}}));
}

TEST_P(ServicesTreeTest, ArrayElementsReadAndWriteByTheirPosition) {
  put("Players/bob/dLvl", {5, 6, 7});
  EXPECT_EQ(client->node("Players/bob/dLvl/1"), 6);
  // Of these, 3 is one past the last element, and 01 is refused as a position although it has the
  // value of 1.
  for (const char* outside : {"3", "01", "-1", "x"})
    EXPECT_EQ(client->node(std::string("Players/bob/dLvl/") + outside), nullptr) << outside;
  put("Players/bob/dLvl/1", 9);
  EXPECT_EQ(client->node("Players/bob/dLvl"), json({5, 9, 7}));
  put("Players/bob/dLvl/3", 8);  // just past the end: appended
  EXPECT_EQ(client->node("Players/bob/dLvl"), json({5, 9, 7, 8}));
  remove("Players/bob/dLvl/3");  // the last: the array shortens
  remove("Players/bob/dLvl/1");  // another: null keeps the others in place
  EXPECT_EQ(client->node("Players/bob/dLvl"), json({5, nullptr, 7}));
  put("Players/bob/dLvl/name", "x");  // not a position: the object it stands for
  // [5, null, 7] becomes an object keyed by position; the null at 1 leaves no member, so the keys
  // are 0, 2 and name.
  EXPECT_EQ(client->node("Players/bob/dLvl"), json({{"0", 5}, {"2", 7}, {"name", "x"}}));

  put("Players/amy", {{"pets", {{{"n", "a"}}, {{"n", "b"}}}}});
  // The path runs through an array element into an object: only n of the second pet changes.
  put("Players/amy/pets/1/n", "c");
  EXPECT_EQ(client->node("Players/amy/pets"), json({{{"n", "a"}}, {{"n", "c"}}}));
  EXPECT_EQ(client->node("Players/amy/pets/0/n"), "a");
}

TEST_P(ServicesTreeTest, AWriteBelowABigStoredParentKeepsEverySibling) {
  json month = json::object();
  for (int i = 0; i < 3000; ++i) month["player" + std::to_string(i)] = {{"AFK", ""}};
  // One PUT stores the whole month; the single writes that follow land below it. month is changed
  // in step with each of them and serves as the expected value at the end.
  put("AFKplayers/2021-3", month);
  for (int i = 0; i < 50; ++i) {
    put("AFKplayers/2021-3/new" + std::to_string(i), {{"AFK", "x"}});
    month["new" + std::to_string(i)] = {{"AFK", "x"}};
  }
  remove("AFKplayers/2021-3/player7");
  month.erase("player7");
  put("AFKplayers/2021-3/player8/AFK", "y");
  month["player8"]["AFK"] = "y";
  EXPECT_EQ(client->node("AFKplayers/2021-3"), month);
  EXPECT_EQ(client->node("AFKplayers/2021-3/player9"), json({{"AFK", ""}}));
  // The same content must also be there when the service has started again.
  restart();
  EXPECT_EQ(client->node("AFKplayers"), json({{"2021-3", month}}));
}

TEST_P(ServicesTreeTest, RootHoldsEverything) {
  put("Players/bob", 1);
  const json root = client->get("/db/.json").json();
  EXPECT_EQ(root["Players"], json({{"bob", 1}}));
  // The root also holds records the test did not write, so it is checked by member and not as a
  // whole.
  EXPECT_TRUE(root.contains("NextID"));
}

TEST_P(ServicesTreeTest, QueryIsNotPartOfThePath) {
  put("Players/bob", 1);
  EXPECT_EQ(client->get("/db/Players/bob.json?auth=token").body, "1");
}

HATCHERY_ON_EACH_STORE(ServicesTreeTest);

}  // namespace
}  // namespace hatchery::test
