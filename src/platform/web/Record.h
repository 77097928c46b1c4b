#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
// Field types: std::string, bool, float, std::int32_t, std::int64_t, std::uint8_t, std::vector of
// those (read at whatever length the text has) and std::array of those (read only at its length).

namespace record_text {

void Append(std::string& out, std::string_view value);
inline void Append(std::string& out, const std::string& value) { Append(out, std::string_view(value)); }
void Append(std::string& out, bool value);
void Append(std::string& out, float value);  // shortest text that reads back as the same float
void Append(std::string& out, std::int32_t value);
void Append(std::string& out, std::int64_t value);
void Append(std::string& out, std::uint8_t value);

template <class Values>
void AppendArray(std::string& out, const Values& values) {
  out += '[';
  bool first = true;
  for (const auto& value : values) {
    if (!first) out += ',';
    first = false;
    if constexpr (std::is_same_v<typename Values::value_type, bool>) {
      Append(out, static_cast<bool>(value));  // std::vector<bool> hands out proxies
    } else {
      Append(out, value);
    }
  }
  out += ']';
}

template <class T>
void Append(std::string& out, const std::vector<T>& values) {
  AppendArray(out, values);
}

template <class T, std::size_t N>
void Append(std::string& out, const std::array<T, N>& values) {
  AppendArray(out, values);
}

// Each returns false when the JSON value has the wrong type or is out of range.
bool Read(const nlohmann::json& json, std::string& value);
bool Read(const nlohmann::json& json, bool& value);
bool Read(const nlohmann::json& json, float& value);
bool Read(const nlohmann::json& json, std::int32_t& value);
bool Read(const nlohmann::json& json, std::int64_t& value);
bool Read(const nlohmann::json& json, std::uint8_t& value);

// An element holding null reads as the element type's default.
template <class T>
bool ReadElement(const nlohmann::json& element, T& value) {
  value = T{};
  return element.is_null() || Read(element, value);
}

template <class T>
bool Read(const nlohmann::json& json, std::vector<T>& values) {
  if (!json.is_array()) return false;
  std::vector<T> read(json.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    T value;
    if (!ReadElement(json[i], value)) return false;
    read[i] = std::move(value);
  }
  values = std::move(read);
  return true;
}

// Another length is the wrong type: a fixed-length field never takes a part of an array.
template <class T, std::size_t N>
bool Read(const nlohmann::json& json, std::array<T, N>& values) {
  if (!json.is_array() || json.size() != N) return false;
  std::array<T, N> read;
  for (std::size_t i = 0; i < N; ++i) {
    if (!ReadElement(json[i], read[i])) return false;
  }
  values = std::move(read);
  return true;
}

// Parses JSON keeping every float exactly as its text names it (no detour through double).
// Returns a discarded value and sets `problem` when the text is not JSON.
nlohmann::json Parse(std::string_view text, std::string& problem);

}  // namespace record_text

// Writes into `out`, replacing what it held; a buffer used again keeps its capacity, so a record
// written again allocates nothing.
template <class Record>
void WriteRecord(const Record& record, std::string& out) {
  out.clear();
  out += '{';
  bool first = true;
  Record::Fields(record, [&](std::string_view key, const auto& value) {
    if (!first) out += ',';
    first = false;
    record_text::Append(out, key);
    out += ':';
    record_text::Append(out, value);
  });
  out += '}';
}

template <class Record>
std::string WriteRecord(const Record& record) {
  std::string out;
  WriteRecord(record, out);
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
