#pragma once
#include <string>

#include "core/GameManager.h"
#include "core/VarCntrl.h"
#include "platform/system/Device.h"

namespace hatchery {

// A review, as stored below Reviews/: its author, the text and the game's version. Built from the
// state at the moment of the upload, sent whole and dropped; nothing in the game reads it.
struct BadReviewsData {
  std::string PlayerName = VarCntrl::PlayerName;
  std::string PlayerEmail = VarCntrl::PlayerEmail;
  std::string review = GameManager::Review;
  std::string Version = Device::ApplicationVersion();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("PlayerName", self.PlayerName);
    field("PlayerEmail", self.PlayerEmail);
    field("review", self.review);
    field("Version", self.Version);
  }
};

}  // namespace hatchery
