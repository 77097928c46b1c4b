#include "Routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BadRequest.h"
#include "ClockText.h"
#include "Gate.h"
#include "JsonBody.h"
#include "JsonStore.h"
#include "RequestLog.h"
#include "SqliteConnection.h"

namespace hatchery::services {
namespace {

constexpr const char* kJson = "application/json";

void sendError(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_content(nlohmann::json{{"error", message}}.dump(), kJson);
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

// Parses the node path, asks the gate, then runs `answer` and maps its failures to statuses.
// Nothing is written unless every check before the write has passed.
template <typename Answer>
httplib::Server::Handler databaseHandler(const RouteContext& context, Answer answer) {
  return [&context, answer](const httplib::Request& request, httplib::Response& response) {
    try {
      const NodePath path = parseNodePath(request.target, kDatabasePrefix);
      const Admission admission =
          context.gate.admit(accessOf(request.method), path, request.get_header_value("Authorization"));
      if (admission.refusal != 0) return sendError(response, admission.refusal, admission.message);
      response.set_content(answer(request, path, admission), kJson);
    } catch (const BadRequest& refused) {
      sendError(response, refused.status(), refused.what());
    } catch (const StoreError& failure) {
      context.log.note(std::string("storage failure: ") + failure.what());
      sendError(response, 500, "storage failure");
    }
  };
}

// The gate's own routes (sign-in and the like).
httplib::Server::Handler gateHandler(const RouteContext& context) {
  return [&context](const httplib::Request& request, httplib::Response& response) {
    const std::string authorization = request.get_header_value("Authorization");
    const PlainRequest plain{request.method, targetPath(request.target), authorization, request.body};
    std::optional<PlainResponse> answer = context.gate.handle(plain);
    if (!answer) return sendError(response, 404, "not found");
    response.status = answer->status;
    response.set_content(std::move(answer->body), kJson);
  };
}

const char* reasonText(int status) {
  switch (status) {
    case 404:
      return "not found";
    case 405:
      return "method not allowed";
    case 413:
      return "body too large";
    default:
      return status < 500 ? "bad request" : "server error";
  }
}

}  // namespace

void addRoutes(httplib::Server& server, const RouteContext& context) {
  const std::string database = std::string(kDatabasePrefix) + "[\\s\\S]*";
  server.Get(database, databaseHandler(context, [&context](const httplib::Request&, const NodePath& path,
                                                           const Admission& admission) {
               return servedText(context.store.read(path), path, admission);
             }));
  server.Put(database, databaseHandler(context, [&context](const httplib::Request& request,
                                                           const NodePath& path, const Admission& admission) {
               std::string text = storedText(request.body);
               context.store.write(path, text);
               if (admission.afterCommit) admission.afterCommit(path, text);
               return text;
             }));
  server.Delete(database, databaseHandler(context, [&context](const httplib::Request&, const NodePath& path,
                                                              const Admission& admission) {
                  context.store.remove(path);
                  if (admission.afterCommit) admission.afterCommit(path, "null");
                  return std::string("null");
                }));
  server.Post("/auth/[\\s\\S]*", gateHandler(context));
  server.Get("/auth/[\\s\\S]*", gateHandler(context));

  server.Get("/time", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(clockText(std::chrono::system_clock::now()), "text/plain");
  });
  server.Get("/GameVersion.php", [&context](const httplib::Request&, httplib::Response& response) {
    response.set_content(context.gameVersion, "text/plain");
  });

  server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    RequestLog::markStart();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Every refusal that httplib makes itself (unknown route, oversized body) still answers JSON.
  server.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) sendError(response, response.status, reasonText(response.status));
        return httplib::Server::HandlerResponse::Handled;
      }));
  server.set_exception_handler(
      [&context](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& failure) {
          context.log.note(std::string("request failed: ") + failure.what());
        } catch (...) {
          context.log.note("request failed");
        }
        sendError(response, 500, "server error");
      });
  server.set_logger([&context](const httplib::Request& request, const httplib::Response& response) {
    context.log.write(request, response);
  });
}

}  // namespace hatchery::services
