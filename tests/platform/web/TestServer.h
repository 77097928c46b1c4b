#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "support/LoopbackHttp.h"

namespace hatchery {
class HttpClient;
}

namespace hatchery::test {

// A small JSON node store on 127.0.0.1 with a free port, run on its own thread. GET answers the
// stored text or null, PUT stores the body, DELETE removes the node. A stored node answers an ETag
// that changes with every write, and If-Match / If-None-Match: * are honoured with 412. Paths are kept as
// sent (still percent-encoded) so tests can see exactly which node a request addressed.
class TestServer {
 public:
  TestServer();
  ~TestServer();

  std::string BaseUrl() const;  // ends in "/"

  void Store(const std::string& path, std::string text);
  std::optional<std::string> Stored(const std::string& path) const;
  // A fixed answer for one path, whatever the method.
  void Answer(const std::string& path, int status, std::string body);
  void StopAnswering(const std::string& path);  // back to the stored node
  // Hold the answer to one path back until Release() (or the server stops).
  void Hold(const std::string& path);
  void Release();

  std::string LastTarget() const;
  std::string LastHeader(const std::string& name) const;
  int Requests() const;

 private:
  struct Fixed {
    int status;
    std::string body;
  };
  struct Exchange {
    std::string method, target, body, ifMatch, ifNoneMatch;  // what came
    int status = 200;                                        // what goes back
    std::string reply, etag;
  };
  void Handle(Exchange& exchange);
  bool Conditions(Exchange& exchange) const;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  std::string heldPath_;
  std::map<std::string, std::string> nodes_;
  std::map<std::string, int> versions_;
  int nextVersion_ = 1;
  std::map<std::string, Fixed> fixed_;
  std::map<std::string, std::string> lastHeaders_;
  std::string lastTarget_;
  int requests_ = 0;
  std::unique_ptr<LoopbackHttp> http_;  // last: it stops before the state its handler uses goes
};

// A socket on 127.0.0.1 that takes connections and never answers.
class SilentSocket {
 public:
  SilentSocket();
  ~SilentSocket();
  std::string BaseUrl() const;

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens; held bound so no other test can take it meanwhile.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  std::string BaseUrl() const;

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Pumps until `done` holds; gives up after a generous safety limit so a fault cannot hang the run.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done);

}  // namespace hatchery::test
