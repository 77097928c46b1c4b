#include "Routes.h"

#include <nlohmann/json.hpp>

#include "BadRequest.h"
#include "ClockText.h"
#include "ErrorBody.h"
#include "Gate.h"
#include "JsonBody.h"
#include "JsonStore.h"
#include "RequestLog.h"
#include "SqliteConnection.h"

namespace hatchery::services {
namespace {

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

HttpResponse jsonResponse(std::string text) {
  HttpResponse response;
  response.body = std::move(text);
  return response;
}

HttpResponse methodNotAllowed(const char* allowed) {
  HttpResponse response = errorResponse(405, "method not allowed");
  response.headers.emplace_back("Allow", allowed);
  return response;
}

// Serves "" for every value the admission hides, at any depth below the node read.
void hideValues(nlohmann::json& value, NodePath& keyPath, const Admission& admission) {
  if (!value.is_object()) return;
  for (auto& [key, member] : value.items()) {
    keyPath.keys.push_back(key);
    if (admission.hides(keyPath))
      member = "";
    else
      hideValues(member, keyPath, admission);
    keyPath.keys.pop_back();
  }
}

std::string servedText(std::string text, NodePath path, const Admission& admission) {
  if (!admission.hides || text == "null") return text;
  nlohmann::json value = nlohmann::json::parse(text);
  if (admission.hides(path)) return "\"\"";
  hideValues(value, path, admission);
  return value.dump();
}

Access accessOf(const std::string& method) {
  if (method == "GET") return Access::Read;
  return method == "DELETE" ? Access::Delete : Access::Write;
}

}  // namespace

Routes::Routes(JsonStore& store, Gate& gate, RequestLog& log, std::string gameVersion)
    : store_(store), gate_(gate), log_(log), gameVersion_(std::move(gameVersion)) {}

void Routes::handle(HttpRequest request, Responder respond) {
  const std::string_view path = targetPath(request.target);
  try {
    if (path.starts_with(kDatabasePrefix)) return respond(database(request));
    if (path.starts_with("/auth/")) {
      const PlainRequest plain{request.method, path, request.authorization, request.body};
      std::optional<PlainResponse> answer = gate_.handle(plain);
      if (!answer) return respond(errorResponse(404, "not found"));
      HttpResponse response = jsonResponse(std::move(answer->body));
      response.status = answer->status;
      return respond(std::move(response));
    }
    if (path == "/time" || path == "/GameVersion.php") {
      if (request.method != "GET") return respond(methodNotAllowed("GET"));
      return respond(
          textResponse(path == "/time" ? clockText(std::chrono::system_clock::now()) : gameVersion_));
    }
    respond(errorResponse(404, "not found"));
  } catch (const std::exception& failure) {
    log_.note(std::string("request failed: ") + failure.what());
    respond(errorResponse(500, "server error"));
  }
}

// Parses the node path, asks the gate, then reads or writes. Nothing is written unless every
// check before the write has passed.
HttpResponse Routes::database(const HttpRequest& request) {
  if (request.method != "GET" && request.method != "PUT" && request.method != "DELETE")
    return methodNotAllowed("GET, PUT, DELETE");
  try {
    const NodePath path = parseNodePath(request.target, kDatabasePrefix);
    const Admission admission = gate_.admit(accessOf(request.method), path, request.authorization);
    if (admission.refusal != 0) return errorResponse(admission.refusal, admission.message);
    if (request.method == "GET") return jsonResponse(servedText(store_.read(path), path, admission));
    std::string text = "null";
    if (request.method == "PUT") text = storedText(request.body);
    store_.write(path, text);
    if (admission.afterCommit) admission.afterCommit(path, text);
    return jsonResponse(std::move(text));
  } catch (const BadRequest& refused) {
    return errorResponse(refused.status(), refused.what());
  } catch (const StoreError& failure) {
    log_.note(std::string("storage failure: ") + failure.what());
    return errorResponse(500, "storage failure");
  }
}

}  // namespace hatchery::services
