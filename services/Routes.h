#pragma once
#include <string>

namespace httplib {
class Server;
}

namespace hatchery::services {

class Gate;
class JsonStore;
class RequestLog;

inline constexpr const char* kDatabasePrefix = "/db/";

struct RouteContext {
  JsonStore& store;
  Gate& gate;
  RequestLog& log;
  std::string gameVersion;
};

// The database under /db/, the time script at /time and the version script at /GameVersion.php.
// `context` must outlive the server.
void addRoutes(httplib::Server& server, const RouteContext& context);

}  // namespace hatchery::services
