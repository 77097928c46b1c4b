#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "support/LoopbackHttp.h"

namespace hatchery::test {

// An HTTP proxy on 127.0.0.1 in front of a real server (the services), for tests of request order:
// it can hold back one request of a path, as a slow network would, or fail one without passing it
// on. Everything else goes through unchanged. Paths are matched as sent (still percent-encoded).
class DelayingProxy {
 public:
  explicit DelayingProxy(int targetPort);
  ~DelayingProxy();
  DelayingProxy(const DelayingProxy&) = delete;
  DelayingProxy& operator=(const DelayingProxy&) = delete;

  // "http://127.0.0.1:P/db/", the database address of the services behind it.
  std::string DatabaseUrl() const;

  // The next request of `target` (e.g. "/db/Players/bob.json") waits before it is passed on,
  // until Release() (or a safety limit of 20 s).
  void HoldNext(const std::string& target);
  void Release();
  bool Holding() const;  // a held request is waiting now
  // The next request of `target` is answered 503 and never reaches the server.
  void FailNext(const std::string& target);
  // Requests of `target` passed on to the server so far.
  int Passed(const std::string& target) const;

 private:
  void Handle(const std::string& method, const std::string& target, const std::string& body,
              const std::string& authorization, int& status, std::string& reply);

  int targetPort_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::string holdTarget_;
  bool holding_ = false;
  bool releaseHeld_ = false;
  std::string failTarget_;
  std::map<std::string, int> passed_;
  std::unique_ptr<LoopbackHttp> http_;  // last: it stops before the state its handler uses goes
};

}  // namespace hatchery::test
