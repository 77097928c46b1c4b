/*
 * Makes bearer tokens, hashes them for storage and takes them out of an Authorization header. The
 * functions share no state: what newToken() returns passes the length and alphabet checks of
 * bearerToken(), and the view found there can go straight into tokenHash().
 */
#include "Tokens.h"

#include <sodium.h>

#include <array>
#include <cctype>

namespace hatchery::services {

std::string newToken() {
  std::array<unsigned char, 32> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  // The length macro counts the terminating zero: 44 for 32 bytes, which leaves 43 characters
  // after the resize below.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                    sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  text.resize(text.size() - 1);  // the terminating zero
  sodium_memzero(bytes.data(), bytes.size());
  return text;
}

std::string tokenHash(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  std::string hex(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  hex.pop_back();
  return hex;
}

// The result points into the caller's header text and must not outlive it.
std::string_view bearerToken(std::string_view authorization) {
  constexpr std::string_view scheme = "Bearer ";
  // The scheme is matched with its exact case and one space; a second space would count as part of
  // the token and fail the alphabet check.
  if (!authorization.starts_with(scheme)) return {};
  std::string_view token = authorization.substr(scheme.size());
  if (token.empty() || token.size() > 128) return {};
  for (char c : token)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return {};
  return token;
}

}  // namespace hatchery::services
