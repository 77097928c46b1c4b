#pragma once
#include <string_view>

namespace hatchery {

// Records built from the shared state list each key once, in the stored order, with the state field
// it is taken from:
//
//   template <class Self, class Bind>
//   static void Bindings(Self& self, Bind&& bind) {
//     bind("coins", self.coins, VarCntrl::Coins, ReadBack::Yes);
//     ...
//   }
//
// That one list gives the record layer its fields, builds the snapshot and copies a downloaded record
// back. Keys marked ReadBack::No are written and never copied back.
enum class ReadBack : bool { No, Yes };

// The base of such a record: the snapshot, the copy back and the record layer's field list, all from
// the record's Bindings. No virtual operations: the record stays a plain class.
template <class Record>
class StateRecord {
 public:
  // Takes the state into this record, reusing its storage.
  void TakeState() {
    Record::Bindings(Derived(),
                     [](std::string_view, auto& value, const auto& state, ReadBack) { value = state; });
  }
  // The copy step of a downloaded record: every read-back key into the field it was taken from.
  void CopyIntoState() const {
    Record::Bindings(Derived(), [](std::string_view, const auto& value, auto& state, ReadBack back) {
      if (back == ReadBack::Yes) state = value;
    });
  }

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    Record::Bindings(self, [&](std::string_view key, auto& value, auto&, ReadBack) { field(key, value); });
  }

 private:
  Record& Derived() { return static_cast<Record&>(*this); }
  const Record& Derived() const { return static_cast<const Record&>(*this); }
};

}  // namespace hatchery
