#pragma once
#include <string_view>

namespace hatchery {

// Names of the numbered scene objects of the pets panel, built once, so that a redraw looks its
// objects up without making a string per slot.
namespace SlotNames {
std::string_view Pets(int slot);         // "Pets" + slot: the slot pictures
std::string_view Slot(int slot);         // "Slot" + slot: the slot backgrounds
std::string_view TxAddCoins(int slot);   // "TxAddCoins" + slot: the slot coin labels
std::string_view PetPlaying(int place);  // "PetPlaying" + place: the playing-pets bar
}  // namespace SlotNames

}  // namespace hatchery
