#include "standin/json.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace orvenda::standin {

Json Parse(std::string_view text) {
    // Copying and printing a value recurse, so a deep one could use up the stack.
    constexpr int kDeepest = 32;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw Refusal{"nested too deeply"};
        return true;
    });
}

std::string Print(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int IntAt(const Json& object, const char* key) {
    const Json& value = object.at(key);
    if (!value.is_number_integer() || std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
        throw Refusal{std::string{key} + " is no integer"};
    }
    return value.get<int>();
}

}  // namespace orvenda::standin
