/*
 * Turns single field values into JSON text and back, as the leaf step under the record templates.
 * Writing appends straight to the caller's buffer. Reading starts with Parse, which builds a JSON
 * tree through a parser of its own for floats, and the Read overloads then take typed values out
 * of that tree. A Read that returns false has left its target untouched, which is how a field
 * keeps its default.
 */
#include "platform/web/Record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace hatchery::record_text {

namespace {

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

template <class Integer>
bool ReadInteger(const nlohmann::json& json, Integer& value) {
  // The parser stores non-negative integers as unsigned, so these are compared as unsigned 64-bit
  // values: 300 read into a std::uint8_t exceeds 255 and fails instead of wrapping to 44. Negative
  // numbers take the signed path below.
  if (json.is_number_unsigned()) {
    const auto read = json.get<std::uint64_t>();
    if (read > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return false;
    value = static_cast<Integer>(read);
    return true;
  }
  if (!json.is_number_integer()) return false;
  const auto read = json.get<std::int64_t>();
  if (read < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
      read > static_cast<std::int64_t>(std::numeric_limits<Integer>::max())) {
    return false;
  }
  value = static_cast<Integer>(read);
  return true;
}

// The DOM keeps numbers as double; a float written as its shortest text must come back as
// that float, so each float is read from its own text straight into single precision.
class ExactFloatParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  explicit ExactFloatParser(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

  // Hides the base method; sax_parse is a template over the handler's type and so calls this one.
  // Text that does not fit a float keeps the parser's double.
  bool number_float(double value, const std::string& text) {
    float exact = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exact);
    if (error == std::errc{} && end == text.data() + text.size()) value = exact;
    return json_sax_dom_parser::number_float(value, text);
  }

  // Returning false ends the parse. The position is kept so that Parse can report the place
  // without quoting the text.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    errorAt = position;
    return false;
  }

  std::size_t errorAt = 0;
};

}  // namespace

void Append(std::string& out, std::string_view value) {
  const bool plain = std::all_of(value.begin(), value.end(),
                                 [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
  if (plain) {  // the common case, written without a detour through a JSON value
    out += '"';
    out += value;
    out += '"';
    return;
  }
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(std::string& out, bool value) { out += value ? "true" : "false"; }

void Append(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no text for these; null reads back as "keep the default"
    return;
  }
  if (value == 0.0f && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void Append(std::string& out, std::int32_t value) { AppendInteger(out, value); }
void Append(std::string& out, std::int64_t value) { AppendInteger(out, value); }
void Append(std::string& out, std::uint8_t value) { AppendInteger(out, static_cast<unsigned>(value)); }

bool Read(const nlohmann::json& json, std::string& value) {
  if (!json.is_string()) return false;
  value = json.get<std::string>();
  return true;
}

bool Read(const nlohmann::json& json, bool& value) {
  if (!json.is_boolean()) return false;
  value = json.get<bool>();
  return true;
}

// Integers must be accepted too: Append writes 3.0f as "3", which the parser stores as an unsigned
// integer.
bool Read(const nlohmann::json& json, float& value) {
  if (json.is_number_float()) {
    value = static_cast<float>(json.get<double>());
  } else if (json.is_number_unsigned()) {
    value = static_cast<float>(json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    value = static_cast<float>(json.get<std::int64_t>());
  } else {
    return false;
  }
  return true;
}

bool Read(const nlohmann::json& json, std::int32_t& value) { return ReadInteger(json, value); }
bool Read(const nlohmann::json& json, std::int64_t& value) { return ReadInteger(json, value); }
bool Read(const nlohmann::json& json, std::uint8_t& value) { return ReadInteger(json, value); }

nlohmann::json Parse(std::string_view text, std::string& problem) {
  nlohmann::json root;
  ExactFloatParser parser(root);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &parser)) {
    problem = "not valid JSON (at byte " + std::to_string(parser.errorAt) + ")";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return root;
}

}  // namespace hatchery::record_text
