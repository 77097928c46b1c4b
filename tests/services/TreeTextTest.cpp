/*
 * Tests how TreeText turns stored rows into the JSON text of one node, with or without hidden
 * values. Each case feeds rows in key order to a new writer, finishes it and parses the text, so
 * values are compared and not their layout.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TreeText.h"

namespace hatchery::test {
namespace {

using nlohmann::json;
using services::NodePath;
using services::TreeText;

struct Row {
  std::string key;
  std::string text;
};

// Each key has the byte 0x1f before it, the first one too: {"Players", "amy"} becomes
// \x1fPlayers\x1famy.
std::string rowKey(std::initializer_list<const char*> keys) {
  std::string key;
  for (const char* k : keys) key += std::string("\x1f") + k;
  return key;
}

// The base key is built in the same form as the row keys. Text that is not valid JSON makes the
// parse throw, which fails the test.
json written(const NodePath& base, const std::vector<Row>& rows, const services::HidePredicate& hides) {
  std::string baseKey;
  for (const auto& k : base.keys) baseKey += "\x1f" + k;
  TreeText text(base, baseKey, hides);
  std::string out;
  for (const auto& row : rows) text.row(row.key, row.text, out);
  text.finish(out);
  return json::parse(out);
}

// The rows show both forms of storage: amy is a whole object in one row, while bob is spread over
// one row per child.
const std::vector<Row> kPlayers = {
    {rowKey({"Players", "amy"}), R"({"AplayerPassword":"h1","coins":1})"},
    {rowKey({"Players", "bob", "AplayerPassword"}), R"("h2")"},
    {rowKey({"Players", "bob", "coins"}), "2"},
    {rowKey({"Players", "bob", "pets", "a"}), R"({"AplayerPassword":"deep","n":1})"},
    {rowKey({"Players", "zed"}), "3"},
};

TEST(ServicesTreeText, RowsMakeTheNodeAndHiddenValuesAreBlankAtEveryDepth) {
  const NodePath players{{"Players"}};
  const json all = {
      {"amy", {{"AplayerPassword", "h1"}, {"coins", 1}}},
      {"bob",
       {{"AplayerPassword", "h2"}, {"coins", 2}, {"pets", {{"a", {{"AplayerPassword", "deep"}, {"n", 1}}}}}}},
      {"zed", 3}};
  EXPECT_EQ(written(players, kPlayers, nullptr), all);

  // It looks at the last key alone, so it must match inside a row's text (amy), on a row of its
  // own (bob) and deeper down (a).
  const auto passwords = [](const NodePath& path) { return path.keys.back() == "AplayerPassword"; };
  json blanked = all;
  blanked["amy"]["AplayerPassword"] = "";
  blanked["bob"]["AplayerPassword"] = "";
  blanked["bob"]["pets"]["a"]["AplayerPassword"] = "";
  EXPECT_EQ(written(players, kPlayers, passwords), blanked);

  // No row is stored for pets itself, only for pets/a below it. The path counts from the root, so
  // Players, bob, pets is three keys.
  const auto pets = [](const NodePath& path) { return path.keys.size() == 3 && path.keys[2] == "pets"; };
  json petsBlank = all;
  petsBlank["bob"]["pets"] = "";
  EXPECT_EQ(written(players, kPlayers, pets), petsBlank);
}

TEST(ServicesTreeText, TheNodesOwnRowOrNoneAtAll) {
  const NodePath amy{{"Players", "amy"}};
  // Here the row's key equals the base key, so its text is the whole node.
  EXPECT_EQ(written(amy, {kPlayers[0]}, nullptr), json({{"AplayerPassword", "h1"}, {"coins", 1}}));
  EXPECT_EQ(written(amy, {}, nullptr), nullptr);
  const auto passwords = [](const NodePath& path) { return path.keys.back() == "AplayerPassword"; };
  EXPECT_EQ(written(amy, {kPlayers[0]}, passwords), json({{"AplayerPassword", ""}, {"coins", 1}}));
}

}  // namespace
}  // namespace hatchery::test
