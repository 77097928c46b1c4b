/*
 * Ties twenty small arrays to their counterparts in the game state, so that the egg record can be
 * taken from the state and copied back into it. The constructor takes the snapshot, and Bindings
 * is the one table that pairs stored names, members and state variables.
 */
#pragma once
#include <array>

#include "core/VarCntrl.h"
#include "online/StateRecord.h"

namespace hatchery {

// The egg record, as stored at EggsData/<name key>.json: per egg 0 to 9 the hatched rarities and the
// queue of the next three progress-slider cards. A snapshot of the state, like the player record.
class EggsPanelData : public StateRecord<EggsPanelData> {
 public:
  std::array<int, 6> dPetsTaken0{}, dPetsTaken1{}, dPetsTaken2{}, dPetsTaken3{}, dPetsTaken4{}, dPetsTaken5{},
      dPetsTaken6{}, dPetsTaken7{}, dPetsTaken8{}, dPetsTaken9{};
  std::array<int, 3> dNextCard0{}, dNextCard1{}, dNextCard2{}, dNextCard3{}, dNextCard4{}, dNextCard5{},
      dNextCard6{}, dNextCard7{}, dNextCard8{}, dNextCard9{};

  // The members are zeroed before this body runs and then take the state's current values.
  EggsPanelData() { TakeState(); }

  // Self is a template parameter, so the same table can serve a const record and a mutable one.
  template <class Self, class Bind>
  static void Bindings(Self& self, Bind&& bind) {
    using V = VarCntrl;
    // Marks each pair as one to copy back into the state, unlike the e-mail record, which uses No
    // throughout.
    constexpr ReadBack yes = ReadBack::Yes;
    // The text is the key in the stored record, so changing it would cut off records already
    // saved.
    bind("dPetsTaken0", self.dPetsTaken0, V::PetsTaken0, yes);
    bind("dPetsTaken1", self.dPetsTaken1, V::PetsTaken1, yes);
    bind("dPetsTaken2", self.dPetsTaken2, V::PetsTaken2, yes);
    bind("dPetsTaken3", self.dPetsTaken3, V::PetsTaken3, yes);
    bind("dPetsTaken4", self.dPetsTaken4, V::PetsTaken4, yes);
    bind("dPetsTaken5", self.dPetsTaken5, V::PetsTaken5, yes);
    bind("dPetsTaken6", self.dPetsTaken6, V::PetsTaken6, yes);
    bind("dPetsTaken7", self.dPetsTaken7, V::PetsTaken7, yes);
    bind("dPetsTaken8", self.dPetsTaken8, V::PetsTaken8, yes);
    bind("dPetsTaken9", self.dPetsTaken9, V::PetsTaken9, yes);
    bind("dNextCard0", self.dNextCard0, V::NextCard0, yes);
    bind("dNextCard1", self.dNextCard1, V::NextCard1, yes);
    bind("dNextCard2", self.dNextCard2, V::NextCard2, yes);
    bind("dNextCard3", self.dNextCard3, V::NextCard3, yes);
    bind("dNextCard4", self.dNextCard4, V::NextCard4, yes);
    bind("dNextCard5", self.dNextCard5, V::NextCard5, yes);
    bind("dNextCard6", self.dNextCard6, V::NextCard6, yes);
    bind("dNextCard7", self.dNextCard7, V::NextCard7, yes);
    bind("dNextCard8", self.dNextCard8, V::NextCard8, yes);
    bind("dNextCard9", self.dNextCard9, V::NextCard9, yes);
  }
};

}  // namespace hatchery
