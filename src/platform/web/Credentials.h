#pragma once
#include <functional>
#include <string>

namespace hatchery {

// Where the REST client takes the credentials of every request from: the signed-in session.
class Credentials {
 public:
  virtual ~Credentials() = default;
  // The Authorization header's value ("Bearer <token>"), empty while there is none.
  virtual std::string HeaderValue() const = 0;
  // The services refused the credentials (401): get fresh ones, then call `done` once, with
  // whether a request is worth sending again.
  virtual void Renew(std::function<void(bool renewed)> done) = 0;
};

}  // namespace hatchery
