/*
 * Keeps accounts, tokens and claims in three PostgreSQL tables. Nearly every operation is a single
 * statement on a connection leased for just that call, which makes it atomic without an explicit
 * transaction; removing an account touches all three tables and opens one. The object holds no
 * state besides the pool, and conflicts and missing rows are settled in SQL and read back from row
 * counts.
 */
#include "PostgresAccountStore.h"

#include "PostgresStore.h"

namespace hatchery::services {
namespace {

// Every statement can be repeated, so each start may run them all. The "C" collation compares keys
// byte by byte, whatever the database's locale. No foreign keys tie the tables together: removing
// an account has to clear its tokens and claims itself. Kinds and roles are stored as the
// enumerators' numbers, which must therefore not be renumbered.
const std::vector<const char*> kTables = {
    R"(CREATE TABLE IF NOT EXISTS accounts(key text COLLATE "C" PRIMARY KEY, verifier text NOT NULL,
       kind integer NOT NULL, role integer NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS tokens(hash text COLLATE "C" PRIMARY KEY, kind integer NOT NULL,
       account text COLLATE "C", expires bigint NOT NULL))",
    "CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account)",
    "CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires)",
    R"(CREATE TABLE IF NOT EXISTS claims(collection text COLLATE "C" NOT NULL, key text COLLATE "C" NOT NULL,
       account text COLLATE "C" NOT NULL, PRIMARY KEY(collection, key)))",
    "CREATE INDEX IF NOT EXISTS claims_by_account ON claims(account)",
};

// A taken key changes no row instead of raising an error, which is how addAccount tells the two
// apart.
constexpr PgStatement kAddAccount{
    "add_account",
    "INSERT INTO accounts(key, verifier, kind, role) VALUES($1::text, $2::text, "
    "$3::integer, $4::integer) ON CONFLICT(key) DO NOTHING"};
constexpr PgStatement kAccount{"account", "SELECT verifier, kind, role FROM accounts WHERE key = $1::text"};
constexpr PgStatement kSetVerifier{"set_verifier",
                                   "UPDATE accounts SET verifier = $2::text WHERE key = $1::text"};
constexpr PgStatement kSetRole{"set_role", "UPDATE accounts SET role = $2::integer WHERE key = $1::text"};
constexpr PgStatement kRemoveTokensOf{"remove_tokens_of", "DELETE FROM tokens WHERE account = $1::text"};
constexpr PgStatement kRemoveClaimsOf{"remove_claims_of", "DELETE FROM claims WHERE account = $1::text"};
constexpr PgStatement kRemoveAccount{"remove_account", "DELETE FROM accounts WHERE key = $1::text"};
// nullif stores the empty account key of an anonymous session as NULL, which the token lookup
// tests for.
constexpr PgStatement kAddToken{
    "add_token",
    "INSERT INTO tokens(hash, kind, account, expires) VALUES($1::text, $2::integer, "
    "nullif($3::text, ''), $4::bigint)"};
// The left join keeps anonymous tokens, which have no account row. The last condition drops a
// token that names an account no longer there, so it cannot pass for an anonymous one.
constexpr PgStatement kToken{"token",
                             "SELECT t.account, t.expires, a.kind, a.role FROM tokens t "
                             "LEFT JOIN accounts a ON a.key = t.account WHERE t.hash = $1::text AND "
                             "t.kind = $2::integer AND t.expires > $3::bigint AND "
                             "(t.account IS NULL OR a.key IS NOT NULL)"};
constexpr PgStatement kExtendToken{"extend_token",
                                   "UPDATE tokens SET expires = $2::bigint WHERE hash = $1::text"};
constexpr PgStatement kRemoveToken{"remove_token", "DELETE FROM tokens WHERE hash = $1::text"};
// The exact opposite of the lookup's test: a token expiring at 5000 is found at 4999, but at 5000
// it is no longer found and may be deleted.
constexpr PgStatement kRemoveExpired{"remove_expired", "DELETE FROM tokens WHERE expires <= $1::bigint"};
constexpr PgStatement kClaimant{"claimant",
                                "SELECT account FROM claims WHERE collection = $1::text AND key = $2::text"};
// The first claim stays; a later one for the same node changes nothing and raises no error.
constexpr PgStatement kClaim{
    "claim",
    "INSERT INTO claims(collection, key, account) VALUES($1::text, $2::text, $3::text) "
    "ON CONFLICT(collection, key) DO NOTHING"};
constexpr PgStatement kReleaseAll{"release_all", "DELETE FROM claims"};
constexpr PgStatement kReleaseCollection{"release_collection",
                                         "DELETE FROM claims WHERE collection = $1::text"};
constexpr PgStatement kReleaseClaim{"release_claim",
                                    "DELETE FROM claims WHERE collection = $1::text AND key = $2::text"};

}  // namespace

// The leased connection is a temporary that lasts until the tables are made, then goes back to the
// pool.
PostgresAccountStore::PostgresAccountStore(PgPool& pool) : pool_(pool) {
  createPgTables(*pool_.acquire(), kTables);
}

// The lease ends with this statement, so two calls may run on different connections. A transaction
// cannot be built from several calls of run.
PgResult PostgresAccountStore::run(const PgStatement& statement, const PgParams& params) {
  return pool_.acquire()->run(statement, params);
}

// Parameters are bound by position, so the order of these calls must follow $1 to $4.
bool PostgresAccountStore::addAccount(const Account& account) {
  PgParams params;
  params.text(account.key).text(account.verifier).number(static_cast<int>(account.kind));
  return run(kAddAccount, params.number(static_cast<int>(account.role))).changed() == 1;
}

std::optional<Account> PostgresAccountStore::account(std::string_view key) {
  PgParams params;
  const PgResult found = run(kAccount, params.text(key));
  if (found.rows() == 0) return std::nullopt;
  // The key is not among the selected columns; it is copied from the argument, which the query
  // matched exactly.
  return Account{std::string(key), std::string(found.text(0, 0)),
                 static_cast<AccountKind>(found.number(0, 1)), static_cast<Role>(found.number(0, 2))};
}

// An unknown key matches no row and is passed over silently.
void PostgresAccountStore::setVerifier(std::string_view key, std::string_view verifier) {
  PgParams params;
  run(kSetVerifier, params.text(key).text(verifier));
}

bool PostgresAccountStore::setRole(std::string_view key, Role role) {
  PgParams params;
  // PostgreSQL counts matched rows even if the value stays the same, so granting a role twice
  // still returns true.
  return run(kSetRole, params.text(key).number(static_cast<int>(role))).changed() == 1;
}

// Holds one lease throughout, since BEGIN, the deletes and COMMIT must share a connection. Other
// connections see the account with its tokens and claims or none of them. The three deletes can
// share `params` because each takes the key as $1 and nothing else.
void PostgresAccountStore::removeAccount(std::string_view key) {
  PgPool::Lease connection = pool_.acquire();
  PgParams params;
  params.text(key);
  connection->queue("BEGIN");
  connection->queue(kRemoveTokensOf, params);
  connection->queue(kRemoveClaimsOf, params);
  connection->queue(kRemoveAccount, params);
  connection->queue("COMMIT");
  connection->sync();
  connection->settle();
}

void PostgresAccountStore::addToken(std::string_view hash, TokenKind kind, std::string_view accountKey,
                                    Millis expires) {
  // An anonymous session has no account: NULL, never the empty key.
  PgParams params;
  run(kAddToken, params.text(hash).number(static_cast<int>(kind)).text(accountKey).number(expires));
}

std::optional<TokenGrant> PostgresAccountStore::token(std::string_view hash, TokenKind kind, Millis now) {
  PgParams params;
  const PgResult found = run(kToken, params.text(hash).number(static_cast<int>(kind)).number(now));
  if (found.rows() == 0) return std::nullopt;
  // The columns come in the order account, expires, kind, role, unlike the fields of TokenGrant.
  // For an anonymous token the join leaves account, kind and role NULL.
  return TokenGrant{std::string(found.text(0, 0)), static_cast<AccountKind>(found.number(0, 2)),
                    static_cast<Role>(found.number(0, 3)), found.number(0, 1)};
}

// `expires` is the new end time, not an amount to add, and the old one is not checked.
void PostgresAccountStore::extendToken(std::string_view hash, Millis expires) {
  PgParams params;
  run(kExtendToken, params.text(hash).number(expires));
}

void PostgresAccountStore::removeToken(std::string_view hash) {
  PgParams params;
  run(kRemoveToken, params.text(hash));
}

void PostgresAccountStore::removeExpiredTokens(Millis now) {
  PgParams params;
  run(kRemoveExpired, params.number(now));
}

std::optional<std::string> PostgresAccountStore::claimant(std::string_view collection, std::string_view key) {
  PgParams params;
  const PgResult found = run(kClaimant, params.text(collection).text(key));
  // No row means nobody has claimed the node, which is different from a failed query.
  if (found.rows() == 0) return std::nullopt;
  return std::string(found.text(0, 0));
}

// Gives no sign of whether the claim was new; claimant tells who holds it.
void PostgresAccountStore::claim(std::string_view collection, std::string_view key,
                                 std::string_view accountKey) {
  PgParams params;
  run(kClaim, params.text(collection).text(key).text(accountKey));
}

void PostgresAccountStore::releaseClaims(std::string_view collection, std::string_view key) {
  PgParams params;
  // The collection is tested first, so a key given without one is ignored and every claim goes.
  if (collection.empty())
    run(kReleaseAll, params);
  else if (key.empty())
    run(kReleaseCollection, params.text(collection));
  else
    run(kReleaseClaim, params.text(collection).text(key));
}

}  // namespace hatchery::services
