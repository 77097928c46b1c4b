#include "SignIns.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace hatchery::bench {
namespace {

std::string randomText(std::size_t length) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string text(length, 'a');
  for (char& c : text) c = kLetters[pick(random)];
  return text;
}

std::string accessToken(const httplib::Result& reply) {
  if (!reply || (reply->status != 200 && reply->status != 201)) return "";
  const auto answer = nlohmann::json::parse(reply->body, nullptr, false);
  return answer.is_object() && answer.contains("access_token") ? answer["access_token"].get<std::string>()
                                                               : "";
}

}  // namespace

std::vector<std::string> guestTokens(const std::string& host, int port, int count) {
  std::vector<std::string> tokens(static_cast<std::size_t>(count));
  const std::string secret = randomText(64);
  std::atomic<int> next = 0;
  std::vector<std::thread> threads;
  const int parallel = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  for (int t = 0; t < std::min(parallel, count); ++t)
    threads.emplace_back([&] {
      httplib::Client http(host, port);
      http.set_keep_alive(true);
      http.set_read_timeout(60);
      for (int guest; (guest = next++) < count;) {
        const std::string body =
            nlohmann::json{{"name", "guest" + std::to_string(guest + 1)}, {"secret", secret}}.dump();
        tokens[static_cast<std::size_t>(guest)] =
            accessToken(http.Post("/auth/guest", body, "application/json"));
      }
    });
  for (auto& thread : threads) thread.join();
  return tokens;
}

std::string registeredToken(const std::string& host, int port, const std::string& name) {
  httplib::Client http(host, port);
  const std::string body = nlohmann::json{{"name", name}, {"password", randomText(24)}}.dump();
  return accessToken(http.Post("/auth/register", body, "application/json"));
}

}  // namespace hatchery::bench
