#include "JsonBody.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "BadRequest.h"
#include "NodeKey.h"
#include "TreeRows.h"

namespace hatchery::services {
namespace {

using json = nlohmann::json;

// Reads the body once without building it, to learn whether it can be stored as sent. Keys are
// checked where they become node keys: along the chain of objects from the top.
class BodyCheck : public json::json_sax_t {
public:
    bool needsPruning = false;

    bool null() override { return value(true); }
    bool boolean(bool) override { return value(); }
    bool number_integer(json::number_integer_t) override { return value(); }
    bool number_unsigned(json::number_unsigned_t) override { return value(); }
    bool number_float(json::number_float_t, const std::string&) override { return value(); }
    bool string(std::string&) override { return value(); }
    bool binary(json::binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(true); }
    bool key(std::string& key) override {
        if (open_.back().nodes) checkNodeKey(key);
        open_.back().empty = false;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        throw BadRequest("body is not valid JSON");
    }

private:
    struct Open {
        bool nodes;  // an object on the chain of objects from the top
        bool empty = true;
    };

    bool insideNodes() const { return open_.empty() || open_.back().nodes; }

    bool value(bool isNull = false) {
        if (isNull && insideNodes()) needsPruning = true;
        if (!open_.empty()) open_.back().empty = false;
        return true;
    }
    bool open(bool object) {
        const bool nodes = object && insideNodes();
        if (!open_.empty()) open_.back().empty = false;
        open_.push_back({nodes});
        if (open_.size() > kMaxBodyDepth)
            throw BadRequest("body nests deeper than " + std::to_string(kMaxBodyDepth) + " levels");
        return true;
    }
    bool close() {
        if (open_.back().nodes && open_.back().empty) needsPruning = true;
        open_.pop_back();
        return true;
    }

    std::vector<Open> open_;
};

}  // namespace

std::string storedText(std::string_view body) {
    BodyCheck check;
    json::sax_parse(body, &check);
    if (!check.needsPruning) {
        constexpr std::string_view space = " \t\r\n";
        body.remove_prefix(body.find_first_not_of(space));  // a valid body has a value
        body.remove_suffix(body.size() - 1 - body.find_last_not_of(space));
        return std::string(body);
    }
    return storedForm(json::parse(body)).dump();
}

}  // namespace hatchery::services
