// bench_signin: what a sign-in costs. The Argon2id hash alone at a few costs (the services make
// their verifiers at 2 passes over 32 MiB), then the sign-in operations and one database read with a
// token, as round trips to a real hatchery-services on 127.0.0.1.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "support/ServicesProcess.h"

namespace {

using nlohmann::json;

void Argon2id(benchmark::State& state) {
  if (sodium_init() < 0) return state.SkipWithError("libsodium cannot start");
  const auto operations = static_cast<unsigned long long>(state.range(0));
  const auto memory = static_cast<size_t>(state.range(1)) << 20;
  char verifier[crypto_pwhash_STRBYTES];
  for (auto _ : state) {
    if (crypto_pwhash_str_alg(verifier, "open sesame", 11, operations, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
      return state.SkipWithError("out of memory");
    benchmark::DoNotOptimize(verifier);
  }
}
BENCHMARK(Argon2id)
    ->ArgNames({"passes", "MiB"})
    ->Args({1, 19})
    ->Args({2, 19})
    ->Args({2, 32})
    ->Args({3, 32})
    ->Args({2, 64})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One services process for the whole run, with the account "bench" ready.
hatchery::test::ServicesProcess& Services() {
  static auto* services = [] {
    auto* process = new hatchery::test::ServicesProcess();
    process->start();
    httplib::Client(("127.0.0.1"), process->port())
        .Post("/auth/register", json{{"name", "bench"}, {"password", "open sesame"}}.dump(),
              "application/json");
    return process;
  }();
  return *services;
}

httplib::Client Client() {
  httplib::Client client("127.0.0.1", Services().port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // no wait for a delayed acknowledgement between header and body
  return client;
}

void Post(benchmark::State& state, httplib::Client& client, const std::string& operation,
          const std::string& body, int expected) {
  const auto reply = client.Post(("/auth/" + operation).c_str(), body, "application/json");
  if (!reply || reply->status != expected) state.SkipWithError(("unexpected answer to " + operation).c_str());
}

void SignIn(benchmark::State& state) {
  httplib::Client client = Client();
  const std::string body = json{{"name", "Bench"}, {"password", "Open Sesame"}}.dump();
  for (auto _ : state) Post(state, client, "sign-in", body, 200);
}
BENCHMARK(SignIn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->Threads(16);

void WrongPasswordOrName(benchmark::State& state) {
  httplib::Client client = Client();
  const std::string wrongPassword = json{{"name", "bench"}, {"password", "wrong"}}.dump();
  const std::string unknownName = json{{"name", "nobody"}, {"password", "wrong"}}.dump();
  bool flip = false;
  for (auto _ : state) Post(state, client, "sign-in", (flip = !flip) ? wrongPassword : unknownName, 401);
}
BENCHMARK(WrongPasswordOrName)->Unit(benchmark::kMillisecond)->UseRealTime();

void CreateGuest(benchmark::State& state) {
  static std::atomic<long> next = 1000000;
  httplib::Client client = Client();
  const std::string secret(64, 'a');
  for (auto _ : state)
    Post(state, client, "guest", json{{"name", "guest" + std::to_string(next++)}, {"secret", secret}}.dump(),
         201);
}
BENCHMARK(CreateGuest)->Unit(benchmark::kMillisecond)->UseRealTime();

// The answer of a sign-in as "bench", null when refused.
json SignedIn(httplib::Client& client) {
  const auto reply = client.Post("/auth/sign-in", json{{"name", "bench"}, {"password", "open sesame"}}.dump(),
                                 "application/json");
  return reply && reply->status == 200 ? json::parse(reply->body) : json();
}

void Refresh(benchmark::State& state) {
  httplib::Client client = Client();
  const json signedIn = SignedIn(client);
  if (signedIn.is_null()) return state.SkipWithError("cannot sign in");
  const std::string body = json{{"refresh_token", signedIn["refresh_token"]}}.dump();
  for (auto _ : state) Post(state, client, "refresh", body, 200);
}
BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond)->UseRealTime();

void AnonymousSession(benchmark::State& state) {
  httplib::Client client = Client();
  for (auto _ : state) Post(state, client, "anonymous", "{}", 200);
}
BENCHMARK(AnonymousSession)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A database read with a token: the gate's lookup and rules on every request.
void ReadWithToken(benchmark::State& state) {
  httplib::Client client = Client();
  const json signedIn = SignedIn(client);
  if (signedIn.is_null()) return state.SkipWithError("cannot sign in");
  client.set_bearer_token_auth(signedIn["access_token"].get<std::string>());
  client.Put("/db/Players/bench.json", R"({"AplayerName":"bench","coins":1})", "application/json");
  for (auto _ : state) {
    const auto reply = client.Get("/db/Players/bench.json");
    if (!reply || reply->status != 200) return state.SkipWithError("read refused");
  }
}
BENCHMARK(ReadWithToken)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
