/*
 * Answers HTTP requests by path: database paths go to the gate and then the store, /auth/ goes to
 * the gate alone, and the time and the game version are answered at once. handle picks the route
 * and the thread: database work goes to databaseWork_ when there is one and otherwise runs on the
 * caller's thread, and gate work goes to gateWork_. The gate can thus be called from several
 * threads at once. A read is answered within its route, a write later, from the store's callback.
 */
#include "Routes.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <thread>

#include "BadRequest.h"
#include "ClockText.h"
#include "ErrorBody.h"
#include "Gate.h"
#include "JsonBody.h"
#include "RequestLog.h"

namespace hatchery::services {
namespace {

// A read of up to this much is answered with a length; a bigger one is streamed as it is read.
constexpr std::size_t kPlainReplyBytes = 256 * 1024;

HttpResponse errorResponse(int status, std::string_view message) {
  HttpResponse response;
  response.status = status;
  response.body = errorBody(message);
  return response;
}

HttpResponse textResponse(std::string text) {
  HttpResponse response;
  response.contentType = "text/plain";
  response.body = std::move(text);
  return response;
}

HttpResponse methodNotAllowed(const char* allowed) {
  HttpResponse response = errorResponse(405, "method not allowed");
  response.headers.emplace_back("Allow", allowed);
  return response;
}

// Whatever is neither GET nor DELETE counts as a write; database lets only PUT through to that
// case.
Access accessOf(const std::string& method) {
  if (method == "GET") return Access::Read;
  return method == "DELETE" ? Access::Delete : Access::Write;
}

// The rest of a big read, from the text already read on.
class ReadBody final : public BodySource {
 public:
  ReadBody(std::unique_ptr<NodeRead> read, std::string start)
      : read_(std::move(read)), start_(std::move(start)) {}
  // The text already read goes out first, as one piece, and only then does the read go on, so
  // nothing is repeated or left out.
  bool next(std::string& out) override {
    if (!start_.empty()) {
      out += start_;
      start_.clear();
      return true;
    }
    return read_->next(out);
  }

 private:
  std::unique_ptr<NodeRead> read_;
  std::string start_;
};

// Runs `route`, answering what it throws with a 500.
template <typename Route>
void guarded(RequestLog& log, const Responder& respond, Route&& route) {
  // The details go to the log; the client gets only a general message.
  try {
    route();
  } catch (const StoreError& failure) {
    log.note(std::string("storage failure: ") + failure.what());
    respond(errorResponse(500, "storage failure"));
  } catch (const std::exception& failure) {
    log.note(std::string("request failed: ") + failure.what());
    respond(errorResponse(500, "server error"));
  }
}

}  // namespace

Routes::Routes(Store& store, Gate& gate, RequestLog& log, std::string gameVersion,
               std::size_t databaseThreads)
    : store_(store),
      gate_(gate),
      log_(log),
      gameVersion_(std::move(gameVersion)),
      gateWork_(std::max(1u, std::thread::hardware_concurrency())) {
  if (databaseThreads > 0) databaseWork_.emplace(databaseThreads);
}

void Routes::handle(HttpRequest request, Responder respond) {
  const std::string_view path = targetPath(request.target);
  // path looks into request.target, so it must not be used once the request has been moved away.
  if (path.starts_with(kDatabasePrefix) && databaseWork_)
    return boost::asio::post(*databaseWork_,
                             [this, request = std::move(request), respond = std::move(respond)] {
                               guarded(log_, respond, [&] { database(request, respond); });
                             });
  guarded(log_, respond, [&] {
    if (path.starts_with(kDatabasePrefix)) return database(request, respond);
    if (path.starts_with("/auth/")) return gateRoute(std::move(request), std::move(respond));
    if (path == "/time" || path == "/GameVersion.php") {
      if (request.method != "GET") return respond(methodNotAllowed("GET"));
      return respond(
          textResponse(path == "/time" ? clockText(std::chrono::system_clock::now()) : gameVersion_));
    }
    respond(errorResponse(404, "not found"));
  });
}

void Routes::gateRoute(HttpRequest request, Responder respond) {
  boost::asio::post(gateWork_, [this, request = std::move(request), respond = std::move(respond)] {
    guarded(log_, respond, [&] {
      const PlainRequest plain{request.method, targetPath(request.target), request.authorization,
                               request.body};
      std::optional<PlainResponse> answer = gate_.handle(plain);
      if (!answer) return respond(errorResponse(404, "not found"));
      HttpResponse response;
      response.status = answer->status;
      response.body = std::move(answer->body);
      respond(std::move(response));
    });
  });
}

// Parses the node path, asks the gate, then reads or writes. Nothing is written unless every
// check before the write has passed.
void Routes::database(const HttpRequest& request, const Responder& respond) {
  if (request.method != "GET" && request.method != "PUT" && request.method != "DELETE")
    return respond(methodNotAllowed("GET, PUT, DELETE"));
  NodePath path;
  Admission admission;
  // A DELETE keeps this text: deleting a node is writing null to it.
  std::string text = "null";
  try {
    path = parseNodePath(request.target, kDatabasePrefix);
    admission = gate_.admit(accessOf(request.method), path, request.authorization);
    // A refusal of 0 means admitted; any other value is the HTTP status to answer with.
    if (admission.refusal != 0) return respond(errorResponse(admission.refusal, admission.message));
    if (request.method == "GET") return respond(read(path, admission));
    if (request.method == "PUT") text = storedText(request.body, path.keys.size());
  } catch (const BadRequest& refused) {
    return respond(errorResponse(refused.status(), refused.what()));
  }
  WriteCondition condition{request.ifMatch, request.ifNoneMatch};
  // The answer may come while the routes are going away: the store answers what is still queued.
  store_.write(
      path, text, std::move(condition),
      [&log = log_, path, text, admission = std::move(admission), respond](const WriteOutcome& outcome) {
        // answerWrite gets all it needs from the captured copies and the log, without the Routes
        // object; the log must therefore outlive the store's queued writes. path and text are
        // copied because the store's call and this callback both need them.
        respond(answerWrite(log, outcome, path, text, admission));
      });
}

HttpResponse Routes::read(const NodePath& path, const Admission& admission) {
  std::unique_ptr<NodeRead> read = store_.read(path, admission.hides);
  HttpResponse response;
  if (read->tag()) response.headers.emplace_back("ETag", *read->tag());
  // Returns early only when the read is done, so the reply then holds its whole text and no
  // stream. At exactly 262,144 bytes it streams, even if nothing more follows: ReadBody gives the
  // start, and then the read reports the end.
  while (response.body.size() < kPlainReplyBytes)
    if (!read->next(response.body)) return response;
  response.stream = std::make_unique<ReadBody>(std::move(read), std::move(response.body));
  // A moved-from string has no specified content, so it is emptied here.
  response.body.clear();
  return response;
}

HttpResponse Routes::answerWrite(RequestLog& log, const WriteOutcome& outcome, const NodePath& path,
                                 const std::string& text, const Admission& admission) {
  // Only a committed write gets past the switch. A failed precondition is an ordinary answer and
  // adds no note to the log.
  switch (outcome.kind) {
    case WriteOutcome::Kind::PreconditionFailed:
      return errorResponse(412, "precondition failed");
    case WriteOutcome::Kind::DiskFull:
      log.note("storage full: " + outcome.message);
      return errorResponse(507, "storage full");
    case WriteOutcome::Kind::Failed:
      log.note("storage failure: " + outcome.message);
      return errorResponse(500, "storage failure");
    case WriteOutcome::Kind::Committed:
      break;
  }
  // A write can commit and still carry a message for the log.
  if (!outcome.message.empty()) log.note(outcome.message);
  HttpResponse response;
  // Off the writer's thread, so that the gate's own work never holds up other writes.
  if (admission.afterCommit)
    response.beforeSending = [afterCommit = admission.afterCommit, path, text] { afterCommit(path, text); };
  if (outcome.tag) response.headers.emplace_back("ETag", *outcome.tag);
  // The client gets back the text that was handed to the store, which is "null" after a DELETE.
  response.body = text;
  return response;
}

}  // namespace hatchery::services
