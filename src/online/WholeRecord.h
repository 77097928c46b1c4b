#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/Record.h"

namespace hatchery {

// A downloaded record that can be applied whole: every key of the record present, not null, of its
// type and, for arrays, of the state's length. Anything less gives no record, so a copy into the
// state never mixes a new record's fields with those the text lacked.
template <class Record>
std::optional<Record> ReadWholeRecord(std::string_view text) {
  std::string problem;
  std::optional<Record> record = ReadRecord<Record>(text, &problem);
  if (!record || !problem.empty()) return std::nullopt;
  const nlohmann::json json = record_text::Parse(text, problem);
  bool whole = true;
  Record::Fields(*record, [&](std::string_view key, const auto&) {
    const auto found = json.find(std::string(key));
    if (found == json.end() || found->is_null()) whole = false;
  });
  if (!whole) return std::nullopt;
  return record;
}

}  // namespace hatchery
