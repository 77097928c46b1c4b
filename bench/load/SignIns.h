#pragma once
#include <string>
#include <vector>

namespace hatchery::bench {

// Access tokens of the new guests guest1 … guestN, created with a random device secret on several
// connections at once, as many devices would. An entry is "" where the services refused.
std::vector<std::string> guestTokens(const std::string& host, int port, int count);

// Registers the account `name` with a random password that is kept nowhere and returns its access
// token ("" when refused): an operator command then makes it a Developer.
std::string registeredToken(const std::string& host, int port, const std::string& name);

}  // namespace hatchery::bench
