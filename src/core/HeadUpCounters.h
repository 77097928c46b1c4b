#pragma once

#include "platform/engine/Component.h"

namespace hatchery {

class Text;

// The head-up counters: each sits on its own label and rewrites it every frame from the player state.

// Coins. From level 10 on the coins are unlimited: the counter refills them every frame.
class TextCoins : public Component {
 public:
  Text* text = nullptr;  // its own label, taken at start
  float Gems = 0;        // the amount last formatted
  void Start() override;
  void Update() override { Refresh(); }
  // Writes the label from the coins now; the income bar calls it at a payout before it copies the text.
  void Refresh();
};

// Gems.
class TextReCoins : public Component {
 public:
  Text* text = nullptr;
  float ReReCoins = 0;
  void Start() override;
  void Update() override;
};

// The coin multiplier.
class TextRebirths : public Component {
 public:
  Text* text = nullptr;
  float ReRebirths = 0;
  void Start() override;
  void Update() override;
  void Save();
};

// Trophies; its label is set in the scene.
class TextTrophys : public Component {
 public:
  Text* text = nullptr;
  void Update() override;
};

}  // namespace hatchery
