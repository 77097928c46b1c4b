/*
 * Answers the sign-in requests: handle picks the operation from the path, and a private method
 * reads the JSON body, works with the account store, the hashing and the sessions, and builds the
 * reply. The helpers throw BadRequest for malformed input, which handle turns into an error reply,
 * so the methods can read fields without checking for failure. Replies that carry tokens are built
 * by signedIn, whether the session is new or renewed.
 */
#include "SignInRoutes.h"

#include <nlohmann/json.hpp>

#include "BadRequest.h"
#include "NodeKey.h"
#include "Tokens.h"

namespace hatchery::services {
namespace {

using nlohmann::json;

constexpr std::string_view kPrefix = "/auth/";
constexpr size_t kLongestName = 64;
constexpr size_t kLongestPassword = 256;
constexpr size_t kShortestSecret = 32;
constexpr size_t kLongestSecret = 128;

PlainResponse answer(int status, const json& body) { return {status, body.dump()}; }
PlainResponse refusal(int status, std::string_view message) {
  return answer(status, json{{"error", std::string(message)}});
}
// One reply for an unknown name, the wrong kind of account and a wrong secret, so a caller cannot
// tell which names exist.
PlainResponse wrongCredentials() { return refusal(401, "wrong name or password"); }

json bodyObject(std::string_view body) {
  // An empty body counts as an empty object. With exceptions turned off, a syntax error yields a
  // discarded value, which the next line refuses together with arrays and plain values.
  json parsed = json::parse(body.empty() ? std::string_view("{}") : body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw BadRequest("the body must be a JSON object");
  return parsed;
}

// The member as text, or nullopt when it is missing; a member of another type is refused.
std::optional<std::string> text(const json& body, const char* name, size_t longest) {
  const auto found = body.find(name);
  if (found == body.end()) return std::nullopt;
  if (!found->is_string()) throw BadRequest(std::string(name) + " must be a string");
  std::string value = found->get<std::string>();
  // The limit counts bytes, not characters, so a name with accented letters reaches it sooner.
  if (value.empty() || value.size() > longest)
    throw BadRequest(std::string(name) + " must hold 1 to " + std::to_string(longest) + " bytes");
  return value;
}

std::string required(const json& body, const char* name, size_t longest) {
  std::optional<std::string> value = text(body, name, longest);
  if (!value) throw BadRequest(std::string(name) + " is missing");
  return *value;
}

// Accepts guest followed by 1 to 19 digits: guest42 passes, while guest, guest4x and a name with
// 20 digits do not.
bool isGuestName(std::string_view key) {
  constexpr std::string_view prefix = "guest";
  if (!key.starts_with(prefix) || key.size() == prefix.size() || key.size() > prefix.size() + 19)
    return false;
  return key.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

// The account's name key: the name lower-cased, one valid node key.
std::string nameKey(const json& body, AccountKind kind) {
  // Lower-casing comes before the guest test, so Guest42 is recognised as guest42 and cannot be
  // registered beside it.
  std::string key = lowerCased(required(body, "name", kLongestName));
  checkNodeKey(key);
  if (kind == AccountKind::Guest && !isGuestName(key))
    throw BadRequest("a guest's name is guest and a number");
  // Keeps the two kinds apart, as both share one key space in the store.
  if (kind == AccountKind::Registered && isGuestName(key))
    throw BadRequest("names of that form are for guests");
  return key;
}

// What a device signs in with: a registered account's lower-cased password or a guest's secret.
std::string secretOf(const json& body, AccountKind kind) {
  // A guest's secret keeps its letter case, unlike a password. Accounts are created and signed in
  // through this same function, so both hash the same bytes.
  if (kind == AccountKind::Guest) return required(body, "secret", kLongestSecret);
  return lowerCased(required(body, "password", kLongestPassword));
}

PlainResponse signedIn(int status, const TokenGrant& grant, const IssuedTokens& tokens) {
  json body{{"access_token", tokens.access}, {"expires_in", tokens.accessLifetime.count()}};
  if (!tokens.refresh.empty()) body["refresh_token"] = tokens.refresh;
  // An empty account key marks an anonymous session, which has no name to report.
  if (grant.accountKey.empty()) {
    body["kind"] = "anonymous";
  } else {
    body["name"] = grant.accountKey;
    body["kind"] = grant.kind == AccountKind::Guest ? "guest" : "registered";
  }
  body["role"] = grant.role == Role::Developer ? "developer" : "player";
  return answer(status, body);
}

}  // namespace

// Returns nullopt when the path is none of these operations, leaving the request to the caller.
// The method is tested after the path, so a GET of /auth/guest gets 405 but a GET of /auth/other
// gets nullopt.
std::optional<PlainResponse> SignInRoutes::handle(const PlainRequest& request) {
  if (!request.path.starts_with(kPrefix)) return std::nullopt;
  const std::string_view operation = request.path.substr(kPrefix.size());
  if (operation != "anonymous" && operation != "guest" && operation != "register" && operation != "sign-in" &&
      operation != "refresh" && operation != "sign-out")
    return std::nullopt;
  if (request.method != "POST") return refusal(405, "method not allowed");
  try {
    if (operation == "anonymous") {
      // Called for its check alone: a body that is not an object is refused, and its members are
      // ignored.
      bodyObject(request.body);
      return signedIn(200, TokenGrant{}, sessions_.open({}));
    }
    if (operation == "guest") return create(AccountKind::Guest, request.body);
    if (operation == "register") return create(AccountKind::Registered, request.body);
    if (operation == "sign-in") return signIn(request.body);
    if (operation == "refresh") return refresh(request.body);
    return signOut(request.authorization, request.body);
  } catch (const BadRequest& refused) {
    return refusal(refused.status(), refused.what());
  }
}

PlainResponse SignInRoutes::create(AccountKind kind, std::string_view body) {
  const json fields = bodyObject(body);
  Account account{nameKey(fields, kind), {}, kind, Role::Player};
  std::string secret = secretOf(fields, kind);
  // The minimum applies when the account is created; at sign-in a shorter secret simply fails to
  // match.
  if (kind == AccountKind::Guest && secret.size() < kShortestSecret)
    throw BadRequest("secret must hold at least " + std::to_string(kShortestSecret) + " bytes");
  account.verifier = hashing_.make(secret);
  // The insert itself decides whether the name is free, so of two simultaneous requests for one
  // name a single one succeeds.
  if (!store_.addAccount(account)) return refusal(409, "name taken");
  return signedIn(201, TokenGrant{account.key, kind, Role::Player, 0}, sessions_.open(account.key));
}

PlainResponse SignInRoutes::signIn(std::string_view body) {
  const json fields = bodyObject(body);
  // The presence of a secret member chooses the kind, even if a password is sent too. It must
  // match the stored kind, so a registered account cannot be entered with a secret.
  const AccountKind kind = fields.contains("secret") ? AccountKind::Guest : AccountKind::Registered;
  const std::string key = lowerCased(required(fields, "name", kLongestName));
  const std::string secret = secretOf(fields, kind);
  const std::optional<Account> account = store_.account(key);
  if (!account || account->kind != kind) {
    // Hashes against the decoy, so that this path takes about as long as a failed check.
    hashing_.checkNothing(secret);
    return wrongCredentials();
  }
  // The remaking below has to happen during sign-in, the one moment when the plain secret is at
  // hand. It comes after the check, or a wrong secret would replace the verifier.
  if (!hashing_.check(account->verifier, secret)) return wrongCredentials();
  // A verifier taken from a record may cost more per check than the services' own: remake it once.
  if (hashing_.needsRemaking(account->verifier)) store_.setVerifier(account->key, hashing_.make(secret));
  return signedIn(200, TokenGrant{account->key, account->kind, account->role, 0},
                  sessions_.open(account->key));
}

PlainResponse SignInRoutes::refresh(std::string_view body) {
  const std::string token = required(bodyObject(body), "refresh_token", kLongestSecret);
  auto renewed = sessions_.refresh(token);
  // The refresh token was not found alive, so the device has to sign in again.
  if (!renewed) return refusal(401, "session expired or unknown");
  return signedIn(200, renewed->first, renewed->second);
}

PlainResponse SignInRoutes::signOut(std::string_view authorization, std::string_view body) {
  // Either token may be absent. Closing one does not close the other, so a device sends both to
  // end its session fully. The reply is 200 even when neither was given.
  if (const std::optional<std::string> token = text(bodyObject(body), "refresh_token", kLongestSecret))
    sessions_.close(*token);
  if (const std::string_view access = bearerToken(authorization); !access.empty()) sessions_.close(access);
  return answer(200, json::object());
}

}  // namespace hatchery::services
