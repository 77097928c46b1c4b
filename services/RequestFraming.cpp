/*
 * Judges a request by its header fields and returns the first refusal that applies, or nothing
 * when the request may go on. valueOf sees only the first line of a name, so repeated
 * Content-Length and Transfer-Encoding lines are refused before their value is read. A length is
 * checked in a fixed order: repeats, then a clash with a transfer coding, then its form, then its
 * size.
 */
#include "RequestFraming.h"

#include <iterator>
#include <string_view>

namespace hatchery::services {
namespace {

namespace http = boost::beast::http;

bool allDigits(std::string_view text) {
  // Up to 18 digits always fit in 64 bits, so std::stoull below cannot overflow. An empty value is
  // refused too.
  if (text.empty() || text.size() > 18) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool sameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  // Sets the bit that tells small ASCII letters from capitals, so "Chunked" matches "chunked";
  // `lower` must be given in small letters.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (static_cast<char>(text[i] | 0x20) != lower[i]) return false;
  return true;
}

std::size_t countOf(const http::request_header<>& header, http::field name) {
  const auto [first, last] = header.equal_range(name);
  return static_cast<std::size_t>(std::distance(first, last));
}

std::string_view valueOf(const http::request_header<>& header, http::field name) {
  const auto found = header.find(name);
  if (found == header.end()) return {};
  return {found->value().data(), found->value().size()};
}

}  // namespace

std::optional<Refusal> checkFraming(const http::request_header<>& header, const ServerLimits& limits) {
  if (static_cast<std::size_t>(std::distance(header.begin(), header.end())) > limits.maxHeaderLines)
    return Refusal{431, "too many header lines"};
  const std::size_t hosts = countOf(header, http::field::host);
  // Version 11 is HTTP/1.1; an HTTP/1.0 request may come without a Host, but not with two.
  if (hosts > 1 || (hosts == 0 && header.version() >= 11))
    return Refusal{400, "exactly one Host header needed"};

  const std::size_t lengths = countOf(header, http::field::content_length);
  const std::size_t codings = countOf(header, http::field::transfer_encoding);
  if (lengths > 1) return Refusal{400, "more than one Content-Length"};
  if (lengths == 1 && codings > 0) return Refusal{400, "both Content-Length and Transfer-Encoding"};
  if (codings > 1) return Refusal{400, "more than one Transfer-Encoding"};
  if (codings == 1 && !sameLetters(valueOf(header, http::field::transfer_encoding), "chunked"))
    return Refusal{501, "only the chunked transfer coding is accepted"};
  if (lengths == 1) {
    const std::string_view length = valueOf(header, http::field::content_length);
    if (!allDigits(length)) return Refusal{400, "malformed Content-Length"};
    // With a limit of 1000, "1000" passes and "1001" gets 413, while "+5" gets 400 above.
    if (std::stoull(std::string(length)) > limits.maxBodyBytes) return Refusal{413, "body too large"};
  }
  if (countOf(header, http::field::content_encoding) > 0 &&
      !sameLetters(valueOf(header, http::field::content_encoding), "identity"))
    return Refusal{415, "compressed request bodies are not accepted"};
  if (countOf(header, http::field::expect) > 0 &&
      !sameLetters(valueOf(header, http::field::expect), "100-continue"))
    return Refusal{417, "unknown expectation"};
  return std::nullopt;
}

}  // namespace hatchery::services
