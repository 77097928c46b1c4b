#pragma once
#include <string>

#include "core/VarCntrl.h"

namespace hatchery {

// One completed gem purchase, as stored below PurchaseHistory/: the player, the pack's gems and price
// text, and the player's running totals of each pack, this purchase included. Nothing in the game
// reads it.
struct PurchaseHistoryData {
  std::string PlayerName;
  std::string PlayerEmail;
  int GemsAmount = 0;
  std::string GemsPrice;  // empty when there is none
  int Gems10_Purchased = 0;
  int Gems50_Purchased = 0;
  int Gems100_Purchased = 0;
  int Gems250_Purchased = 0;
  int Gems500_Purchased = 0;
  int Gems1000_Purchased = 0;

  PurchaseHistoryData() = default;
  // The purchase of `gemsAmount` gems at `gemsPrice`, with the player and the totals of the moment.
  PurchaseHistoryData(int gemsAmount, std::string gemsPrice)
      : PlayerName(VarCntrl::PlayerName),
        PlayerEmail(VarCntrl::PlayerEmail),
        GemsAmount(gemsAmount),
        GemsPrice(std::move(gemsPrice)),
        Gems10_Purchased(VarCntrl::Gems10_Purchased),
        Gems50_Purchased(VarCntrl::Gems50_Purchased),
        Gems100_Purchased(VarCntrl::Gems100_Purchased),
        Gems250_Purchased(VarCntrl::Gems250_Purchased),
        Gems500_Purchased(VarCntrl::Gems500_Purchased),
        Gems1000_Purchased(VarCntrl::Gems1000_Purchased) {}

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("PlayerName", self.PlayerName);
    field("PlayerEmail", self.PlayerEmail);
    field("GemsAmount", self.GemsAmount);
    field("GemsPrice", self.GemsPrice);
    field("Gems10_Purchased", self.Gems10_Purchased);
    field("Gems50_Purchased", self.Gems50_Purchased);
    field("Gems100_Purchased", self.Gems100_Purchased);
    field("Gems250_Purchased", self.Gems250_Purchased);
    field("Gems500_Purchased", self.Gems500_Purchased);
    field("Gems1000_Purchased", self.Gems1000_Purchased);
  }
};

}  // namespace hatchery
