#include "Routes.h"

#include <httplib.h>

#include "AccessRules.h"
#include "BadRequest.h"
#include "ClockText.h"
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

// Parses the node path, checks the access rules, then runs `answer` and maps its failures to
// statuses. Nothing is written unless every check before the write has passed.
template <typename Answer>
httplib::Server::Handler databaseHandler(const RouteContext& context, Answer answer) {
    return [&context, answer](const httplib::Request& request, httplib::Response& response) {
        try {
            const NodePath path = parseNodePath(request.target, kDatabasePrefix);
            if (!context.rules.allows(request, request.method, path))
                return sendError(response, 403, "not allowed");
            response.set_content(answer(request, path), kJson);
        } catch (const BadRequest& refused) {
            sendError(response, refused.status(), refused.what());
        } catch (const StoreError& failure) {
            context.log.note(std::string("storage failure: ") + failure.what());
            sendError(response, 500, "storage failure");
        }
    };
}

const char* reasonText(int status) {
    switch (status) {
        case 404: return "not found";
        case 405: return "method not allowed";
        case 413: return "body too large";
        default: return status < 500 ? "bad request" : "server error";
    }
}

}  // namespace

void addRoutes(httplib::Server& server, const RouteContext& context) {
    const std::string database = std::string(kDatabasePrefix) + "[\\s\\S]*";
    server.Get(database, databaseHandler(context, [&context](const httplib::Request&, const NodePath& path) {
        return context.store.read(path);
    }));
    server.Put(database, databaseHandler(context, [&context](const httplib::Request& request, const NodePath& path) {
        const nlohmann::json value = parseJsonBody(request.body);
        context.store.write(path, value);
        return value.dump();
    }));
    server.Delete(database, databaseHandler(context, [&context](const httplib::Request&, const NodePath& path) {
        context.store.remove(path);
        return std::string("null");
    }));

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
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& response) {
            if (response.body.empty()) sendError(response, response.status, reasonText(response.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler([&context](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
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
