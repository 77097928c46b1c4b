#include "platform/text/NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace hatchery::NumberText {
namespace {

// Exact decimal digits of |value| and the position of the decimal point (digits before it).
struct Decimal {
  std::string digits;  // no leading zeros unless the value is zero
  int pointAt = 0;
  bool negative = false;
};

Decimal Exact(double value) {
  Decimal d;
  d.negative = std::signbit(value) && value != 0;
  char buf[1200];
  std::snprintf(buf, sizeof buf, "%.1074f", std::fabs(value));  // glibc prints the exact value
  std::string s(buf);
  const auto dot = s.find('.');
  std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  std::size_t lead = whole.find_first_not_of('0');
  if (lead == std::string::npos) {
    std::size_t f = frac.find_first_not_of('0');
    if (f == std::string::npos) return {"0", 1, false};
    d.digits = frac.substr(f);
    d.pointAt = -static_cast<int>(f);
  } else {
    d.digits = whole.substr(lead) + frac;
    d.pointAt = static_cast<int>(whole.size() - lead);
  }
  std::size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last + 1);
  return d;
}

// Keeps `keep` digits, rounding half away from zero; may carry into a new leading digit.
void RoundTo(Decimal& d, int keep) {
  if (keep < 0) {
    d = {"0", 1, false};
    return;
  }
  if (static_cast<int>(d.digits.size()) <= keep) return;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.pointAt++;
    } else {
      d.digits[i]++;
    }
  }
  std::size_t last = d.digits.find_last_not_of('0');
  if (last == std::string::npos)
    d = {"0", 1, false};
  else
    d.digits.erase(last + 1);
}

// The common case without the exact-decimal expansion and without temporary strings, so a counter
// refreshed every step costs no heap work beyond its own text: whole numbers of up to 64 bits, and two
// decimals of a value that a float holds (its hundredfold is then exact in a double). Same rounding.
bool FastFixed(double value, int decimals, bool grouped, std::string& out) {
  if (!std::isfinite(value) || (decimals != 0 && decimals != 2)) return false;
  double scaled = value;
  if (decimals == 2) {
    if (std::fabs(value) > FLT_MAX || static_cast<double>(static_cast<float>(value)) != value) return false;
    scaled = value * 100.0;
  }
  const double rounded = std::round(scaled);  // half away from zero, on an exact value
  const double magnitude = std::fabs(rounded);
  if (magnitude >= 18446744073709551616.0) return false;  // 2^64
  std::uint64_t n = static_cast<std::uint64_t>(magnitude);
  char reversed[24];
  int len = 0;
  do {
    reversed[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (len < decimals + 1) reversed[len++] = '0';
  char text[48];
  int k = 0;
  if (rounded != 0 && value < 0) text[k++] = '-';
  const int whole = len - decimals;
  for (int i = 0; i < whole; ++i) {
    if (grouped && i > 0 && (whole - i) % 3 == 0) text[k++] = ',';
    text[k++] = reversed[len - 1 - i];
  }
  if (decimals > 0) {
    text[k++] = '.';
    for (int i = decimals - 1; i >= 0; --i) text[k++] = reversed[i];
  }
  out.assign(text, static_cast<std::size_t>(k));
  return true;
}

// Fixed-point text with `decimals` places.
std::string Fixed(double value, int decimals, bool grouped) {
  if (std::string fast; FastFixed(value, decimals, grouped, fast)) return fast;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal d = Exact(value);
  RoundTo(d, d.pointAt + decimals);
  std::string whole, frac;
  for (int i = 0; i < d.pointAt; ++i) whole += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  if (whole.empty()) whole = "0";
  for (int i = 0; i < decimals; ++i) {
    int at = d.pointAt + i;
    frac += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : '0';
  }
  if (grouped)
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ",");
  const bool zero =
      whole.find_first_not_of("0,") == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (d.negative && !zero ? "-" : "") + whole;
  if (decimals > 0) out += "." + frac;
  return out;
}

std::string GeneralDigits(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  Decimal d = Exact(value);
  RoundTo(d, precision);
  if (d.digits == "0") return "0";
  const int exponent = d.pointAt - 1;
  std::string out = d.negative ? "-" : "";
  if (exponent >= precision || exponent < -4) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
  }
  if (d.pointAt <= 0) return out + "0." + std::string(-d.pointAt, '0') + d.digits;
  std::string whole = d.digits.substr(0, std::min<std::size_t>(d.pointAt, d.digits.size()));
  whole += std::string(d.pointAt - whole.size(), '0');
  out += whole;
  if (static_cast<int>(d.digits.size()) > d.pointAt) out += "." + d.digits.substr(d.pointAt);
  return out;
}

}  // namespace

std::string N0(double value) { return Fixed(value, 0, true); }
std::string F2(double value) { return Fixed(value, 2, false); }
std::string General(float value) { return GeneralDigits(value, 7); }
std::string General(double value) { return GeneralDigits(value, 15); }
std::string Integer(long long value) { return std::to_string(value); }

namespace {
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text without its surrounding white space and its sign; false when no digit (or, for a fraction,
// a point) follows them.
bool Unsigned(std::string_view& text, bool& negative, bool fraction) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || (fraction && text.front() == '.'));
}
}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  bool negative = false;
  if (!Unsigned(text, negative, false)) return std::nullopt;
  // Parsed with its sign so that the lowest int is in range.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
  bool negative = false;
  if (!Unsigned(text, negative, true)) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace hatchery::NumberText
