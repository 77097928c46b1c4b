#pragma once
#include <string>

#include "HttpMessage.h"

namespace hatchery::services {

class Gate;
class JsonStore;
class RequestLog;

inline constexpr const char* kDatabasePrefix = "/db/";

// The database under /db/, the gate's routes under /auth/, the time script at /time and the
// version script at /GameVersion.php. Every other path answers 404, every other method 405.
class Routes final : public RequestHandler {
 public:
  Routes(JsonStore& store, Gate& gate, RequestLog& log, std::string gameVersion);
  void handle(HttpRequest request, Responder respond) override;

 private:
  HttpResponse database(const HttpRequest& request);

  JsonStore& store_;
  Gate& gate_;
  RequestLog& log_;
  std::string gameVersion_;
};

}  // namespace hatchery::services
