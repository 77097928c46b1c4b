#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hatchery {

// A record is a plain struct that lists its fields once, in order, through
//
//   template <class Self, class Field>
//   static void Fields(Self& self, Field&& field) {
//     field("NextID", self.NextID);
//     ...
//   }
//
// The same list writes (keys in declared order) and reads (by name; unknown keys are
// ignored, missing keys and keys holding null keep the field's current value).
// Field types: std::string, bool, float, std::int32_t, std::int64_t, std::uint8_t and
// std::vector of those (read at whatever length the text has).

namespace record_text {

void Append(std::string& out, const std::string& value);
void Append(std::string& out, bool value);
void Append(std::string& out, float value);  // shortest text that reads back as the same float
void Append(std::string& out, std::int32_t value);
void Append(std::string& out, std::int64_t value);
void Append(std::string& out, std::uint8_t value);

template <class T>
void Append(std::string& out, const std::vector<T>& values) {
  out += '[';
  bool first = true;
  for (const T& value : values) {
    if (!first) out += ',';
    first = false;
    Append(out, value);
  }
  out += ']';
}

inline void Append(std::string& out, const std::vector<bool>& values) {
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    Append(out, static_cast<bool>(values[i]));
  }
  out += ']';
}

// Each returns false when the JSON value has the wrong type or is out of range.
bool Read(const nlohmann::json& json, std::string& value);
bool Read(const nlohmann::json& json, bool& value);
bool Read(const nlohmann::json& json, float& value);
bool Read(const nlohmann::json& json, std::int32_t& value);
bool Read(const nlohmann::json& json, std::int64_t& value);
bool Read(const nlohmann::json& json, std::uint8_t& value);

template <class T>
bool Read(const nlohmann::json& json, std::vector<T>& values) {
  if (!json.is_array()) return false;
  std::vector<T> read;
  read.reserve(json.size());
  for (const nlohmann::json& element : json) {
    T value{};
    if (!element.is_null() && !Read(element, value)) return false;
    read.push_back(value);
  }
  values = std::move(read);
  return true;
}

// Parses JSON keeping every float exactly as its text names it (no detour through double).
// Returns a discarded value and sets `problem` when the text is not JSON.
nlohmann::json Parse(std::string_view text, std::string& problem);

}  // namespace record_text

template <class Record>
std::string WriteRecord(const Record& record) {
  std::string out = "{";
  bool first = true;
  Record::Fields(record, [&](std::string_view key, const auto& value) {
    if (!first) out += ',';
    first = false;
    record_text::Append(out, std::string(key));
    out += ':';
    record_text::Append(out, value);
  });
  out += '}';
  return out;
}

// No record for the JSON text null and for text that is not a JSON object. Fields whose value
// has the wrong type keep their defaults. `problem` (if given) describes anything worth a log
// line; it never quotes the text itself.
template <class Record>
std::optional<Record> ReadRecord(std::string_view text, std::string* problem = nullptr) {
  std::string issue;
  const nlohmann::json json = record_text::Parse(text, issue);
  std::optional<Record> result;
  if (issue.empty() && !json.is_null()) {
    if (json.is_object()) {
      result.emplace();
      Record::Fields(*result, [&](std::string_view key, auto& value) {
        auto found = json.find(std::string(key));
        if (found == json.end() || found->is_null()) return;
        if (!record_text::Read(*found, value)) {
          issue += (issue.empty() ? "wrong type for " : ", ") + std::string(key);
        }
      });
    } else {
      issue = "not a JSON object";
    }
  }
  if (problem != nullptr) *problem = issue;
  return result;
}

}  // namespace hatchery
