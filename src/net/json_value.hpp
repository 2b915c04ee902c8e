#pragma once

#include <variant>

#include "net/json.hpp"

namespace orvenda {

/// What a `JsonNode` points at; for its own sources only. The alternatives are in the order of `JsonNode::Kind`.
struct JsonNode::Value {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, std::vector<JsonNode>,
                 std::vector<JsonMember>>
        content;
};

template <class T>
const T* JsonNode::Get() const {
    return _value ? std::get_if<T>(&_value->content) : nullptr;
}

}  // namespace orvenda
