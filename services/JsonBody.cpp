#include "JsonBody.h"

#include "BadRequest.h"

namespace hatchery::services {
namespace {

struct TooDeep {};

}  // namespace

nlohmann::json parseJsonBody(std::string_view body) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxBodyDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(body, limitDepth);
    } catch (const nlohmann::json::parse_error&) {
        throw BadRequest("body is not valid JSON");
    } catch (const TooDeep&) {
        throw BadRequest("body nests deeper than " + std::to_string(kMaxBodyDepth) + " levels");
    }
}

}  // namespace hatchery::services
