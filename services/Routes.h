#pragma once
#include <boost/asio/thread_pool.hpp>
#include <optional>
#include <string>

#include "HttpMessage.h"
#include "NodePath.h"
#include "Store.h"

namespace hatchery::services {

class Gate;
struct Admission;
class RequestLog;

inline constexpr const char* kDatabasePrefix = "/db/";

// The database under /db/, the gate's routes under /auth/, the time script at /time and the
// version script at /GameVersion.php. Every other path answers 404, every other method 405.
// The gate's routes hash passwords, so they run on threads of their own, never on a thread that
// serves connections. With `databaseThreads`, database requests do too: a store or gate that waits
// on the network for its database must not hold up the connections of a serving thread.
class Routes final : public RequestHandler {
 public:
  Routes(Store& store, Gate& gate, RequestLog& log, std::string gameVersion, std::size_t databaseThreads = 0);
  void handle(HttpRequest request, Responder respond) override;

 private:
  void database(const HttpRequest& request, const Responder& respond);
  void gateRoute(HttpRequest request, Responder respond);
  HttpResponse read(const NodePath& path, const Admission& admission);
  static HttpResponse answerWrite(RequestLog& log, const WriteOutcome& outcome, const NodePath& path,
                                  const std::string& text, const Admission& admission);

  Store& store_;
  Gate& gate_;
  RequestLog& log_;
  std::string gameVersion_;
  boost::asio::thread_pool gateWork_;
  std::optional<boost::asio::thread_pool> databaseWork_;
};

}  // namespace hatchery::services
