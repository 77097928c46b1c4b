#pragma once
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/ServicesProcess.h"

namespace hatchery::test {

struct Reply {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string etag;  // the ETag header, "" when absent
  nlohmann::json json() const { return nlohmann::json::parse(body); }
};

// A plain HTTP client of one running services process; paths are sent exactly as given, with
// `token` (when given) as the bearer of every request.
class ServicesClient {
 public:
  explicit ServicesClient(const ServicesProcess& services, const std::string& token = {})
      : client_("127.0.0.1", services.port()) {
    client_.set_url_encode(false);
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
    if (!token.empty()) client_.set_bearer_token_auth(token);
  }

  Reply get(const std::string& target) { return reply(client_.Get(target.c_str())); }
  Reply put(const std::string& target, const std::string& body, const httplib::Headers& headers = {}) {
    return reply(client_.Put(target.c_str(), headers, body, "application/json"));
  }
  Reply remove(const std::string& target, const httplib::Headers& headers = {}) {
    return reply(client_.Delete(target.c_str(), headers));
  }
  Reply post(const std::string& target, const nlohmann::json& body) {
    return reply(client_.Post(target.c_str(), body.dump(), "application/json"));
  }

  // The database node at `path` ("Players/bob" reads /db/Players/bob.json).
  nlohmann::json node(const std::string& path) { return get("/db/" + path + ".json").json(); }

 private:
  static Reply reply(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("ETag")};
  }

  httplib::Client client_;
};

// Creates a registered account and returns the access token of its session ("" when refused).
inline std::string signUp(const ServicesProcess& services, const std::string& name,
                          const std::string& password) {
  const Reply created =
      ServicesClient(services).post("/auth/register", {{"name", name}, {"password", password}});
  return created.status == 201 ? created.json()["access_token"].get<std::string>() : "";
}

// The access token of a fresh account that the operator command made a Developer.
inline std::string developerToken(ServicesProcess& services, const std::string& name = "operator") {
  const std::string token = signUp(services, name, name + "-password");
  if (token.empty() || services.runCommand({"grant-developer", name}) != 0) return "";
  return token;
}

}  // namespace hatchery::test
