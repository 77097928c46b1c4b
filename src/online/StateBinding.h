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

namespace state_binding {

template <class Record, class Self, class Field>
void Fields(Self& self, Field& field) {
  Record::Bindings(self, [&](std::string_view key, auto& value, auto&, ReadBack) { field(key, value); });
}

template <class Record>
void Take(Record& record) {
  Record::Bindings(record, [](std::string_view, auto& value, const auto& state, ReadBack) { value = state; });
}

template <class Record>
void CopyBack(const Record& record) {
  Record::Bindings(record, [](std::string_view, const auto& value, auto& state, ReadBack back) {
    if (back == ReadBack::Yes) state = value;
  });
}

}  // namespace state_binding

}  // namespace hatchery
