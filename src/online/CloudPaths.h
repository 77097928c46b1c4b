#pragma once
#include <string>
#include <string_view>

namespace hatchery {

// The database's node paths, below the setting DatabaseBaseUrl. A name or e-mail key is the text
// lower-cased and written as exactly one path segment, so two spellings that differ only in letter
// case share one node and no text can address another node.
namespace CloudPaths {

inline constexpr std::string_view kNextID = "NextID.json";
inline constexpr std::string_view kDefaultPlayerData = "DefaultPlayerData.json";
inline constexpr std::string_view kDefaultEggsData = "DefaultEggsData.json";
inline constexpr std::string_view kLeaderBoard = "LeaderBoardCPR.json";

std::string Key(std::string_view nameOrEmail);

std::string Player(std::string_view name);     // Players/<key>.json
std::string Eggs(std::string_view name);       // EggsData/<key>.json
std::string Email(std::string_view email);     // PlayersEmails/<key>.json
std::string ActiveMonth(int year, int month);  // AFKplayers/<Y>-<M>.json, unpadded: 2021-3
std::string ActivePlayer(int year, int month, std::string_view name);  // AFKplayers/<Y>-<M>/<key>.json

// The same nodes of a name key as a month list names it: one segment, not lower-cased again.
std::string PlayerOfKey(std::string_view key);
std::string EggsOfKey(std::string_view key);
std::string ActivePlayerOfKey(int year, int month, std::string_view key);

// The uploads' nodes keep the name as typed, not lower-cased: the date as received, then one segment
// of the time of day ("h:m:s"), the name and, for a purchase, the price between two pairs of
// apostrophes. Each is one percent-encoded segment.
std::string Review(std::string_view date, std::string_view time, std::string_view name);
// Reviews/<date>/<time>_<name>.json
std::string PurchaseHistory(std::string_view date, std::string_view time, std::string_view name,
                            std::string_view price);  // PurchaseHistory/<date>/<time>_<name>_''<price>''.json

}  // namespace CloudPaths

}  // namespace hatchery
