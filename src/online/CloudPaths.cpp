/*
 * Builds node paths from a collection, encoded segments and ".json". Names and e-mails are
 * lower-cased on the way, while keys taken from a month list and the upload texts keep their
 * letter case.
 */
#include "online/CloudPaths.h"

#include "platform/text/LowerCase.h"
#include "platform/web/PathKey.h"

namespace hatchery::CloudPaths {

namespace {

std::string Month(int year, int month) { return std::to_string(year) + "-" + std::to_string(month); }

// Only the key is encoded; the collection goes in as it is, because ActivePlayer passes one such
// as "AFKplayers/2021-3", whose slash must stay a separator.
std::string NodeOfKey(std::string_view collection, std::string_view key) {
  return std::string(collection) + "/" + PathKey(key) + ".json";
}

std::string Node(std::string_view collection, std::string_view name) {
  return NodeOfKey(collection, LowerCase(name));
}

}  // namespace

std::string Key(std::string_view nameOrEmail) { return PathKey(LowerCase(nameOrEmail)); }

std::string Player(std::string_view name) { return Node("Players", name); }
std::string Eggs(std::string_view name) { return Node("EggsData", name); }
std::string Email(std::string_view email) { return Node("PlayersEmails", email); }

std::string ActiveMonth(int year, int month) { return "AFKplayers/" + Month(year, month) + ".json"; }

std::string ActivePlayer(int year, int month, std::string_view name) {
  return Node("AFKplayers/" + Month(year, month), name);
}

std::string PlayerOfKey(std::string_view key) { return NodeOfKey("Players", key); }
std::string EggsOfKey(std::string_view key) { return NodeOfKey("EggsData", key); }
std::string ActivePlayerOfKey(int year, int month, std::string_view key) {
  return NodeOfKey("AFKplayers/" + Month(year, month), key);
}

std::string Review(std::string_view date, std::string_view time, std::string_view name) {
  // Time and name are joined before encoding, so a slash typed in a name cannot split the last
  // segment in two.
  return "Reviews/" + PathKey(date) + "/" + PathKey(std::string(time) + "_" + std::string(name)) + ".json";
}

std::string PurchaseHistory(std::string_view date, std::string_view time, std::string_view name,
                            std::string_view price) {
  // Time 9:5:7, name Bob and price 4.99 give 9:5:7_Bob_''4.99'' before encoding.
  const std::string last = std::string(time) + "_" + std::string(name) + "_''" + std::string(price) + "''";
  return "PurchaseHistory/" + PathKey(date) + "/" + PathKey(last) + ".json";
}

}  // namespace hatchery::CloudPaths
