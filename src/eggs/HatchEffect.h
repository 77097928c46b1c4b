#pragma once
#include <optional>
#include <string>

namespace hatchery {

// What one revealed pet does: joins the inventory, marks the egg's collection, adds EXP, counts toward
// the last egg's sleep. Returns the EXP pop-up text. The caller has made sure a slot is free.
std::string ApplyHatchEffect(int egg, int rarity);

// The pop-up text of a pair: "<sprite=0>" and the grouped EXP and " EXP".
std::string HatchPopupText(int egg, int rarity);

// The rarity a purchase's code reveals: 11-19 Common, 5-10 Rare, 2-4 Epic, 1 and 21 Legendary,
// 22 Mythic, 23 VIP; nothing for any other code.
std::optional<int> RarityOfCode(int code);

// Codes 21 to 23 come from cards and always reveal a single pet.
inline bool IsCardCode(int code) { return code >= 21 && code <= 23; }

}  // namespace hatchery
