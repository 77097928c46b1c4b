#pragma once
#include <string>
#include <string_view>

namespace hatchery::services {

// A fresh random token: 32 bytes from libsodium, as 43 URL-safe base64 characters.
std::string newToken();

// What the store keeps of a token: its BLAKE2b-256 hash in hex. Tokens are random and long, so a
// fast hash is enough; the clear token exists only in the answer that hands it out.
std::string tokenHash(std::string_view token);

// The token of an "Authorization: Bearer <token>" value; empty when the value has another form.
std::string_view bearerToken(std::string_view authorization);

}  // namespace hatchery::services
