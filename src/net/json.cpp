/*
 * Builds, edits and reads JSON nodes, each a shared pointer to a constant value, where a null
 * pointer means absent. Readers ask Get for the type they want and fall back to an empty or zero
 * result when the node holds another. The FromText readers are stricter: the Try forms give
 * nothing for a bad value, and Required turns that into a JsonError.
 */
#include "net/json.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/json_value.hpp"

namespace orvenda {
namespace {

template <class T>
T Required(const std::optional<T>& integer) {
    if (!integer) throw JsonError{"A value is not an integer within range"};
    return *integer;
}

}  // namespace

JsonNode::JsonNode(std::nullptr_t) : _value(std::make_shared<Value>(Value{nullptr})) {}
JsonNode::JsonNode(bool value) : _value(std::make_shared<Value>(Value{value})) {}
// Widened so that every integer is stored as one type, which the readers look for.
JsonNode::JsonNode(int value) : JsonNode(std::int64_t{value}) {}
JsonNode::JsonNode(std::int64_t value) : _value(std::make_shared<Value>(Value{value})) {}
JsonNode::JsonNode(double value) : _value(std::make_shared<Value>(Value{value})) {}
JsonNode::JsonNode(std::string value) : _value(std::make_shared<Value>(Value{std::move(value)})) {}
// Without this overload a string literal would convert to bool, which C++ prefers to building a
// std::string. The pointer must not be null.
JsonNode::JsonNode(const char* value) : JsonNode(std::string{value}) {}

JsonNode JsonNode::Array(std::vector<JsonNode> elements) {
    JsonNode node;
    node._value = std::make_shared<Value>(Value{std::move(elements)});
    return node;
}

JsonNode JsonNode::Object(std::vector<JsonMember> members) {
    JsonNode node;
    node._value = std::make_shared<Value>(Value{std::move(members)});
    return node;
}

// On a node that is not an object Members is empty, so the result is an object with this key
// alone.
JsonNode JsonNode::With(std::string key, JsonNode value) const {
    std::vector<JsonMember> members{Members().begin(), Members().end()};
    // Searched from the end to change the member that operator[] finds. With a=1, b=2, a=3,
    // setting a to 9 changes the last one, and a then reads 9.
    if (const auto same = std::find_if(members.rbegin(), members.rend(), [&](auto& other) { return other.key == key; });
        same != members.rend()) {
        same->value = std::move(value);
    } else {
        members.push_back({std::move(key), std::move(value)});
    }
    return Object(std::move(members));
}

JsonNode::Kind JsonNode::GetKind() const {
    // Absent comes first in Kind and has no stored alternative, hence the 1: null at index 0
    // becomes Kind::Null. The alternatives must keep the order of Kind.
    return _value ? static_cast<Kind>(_value->content.index() + 1) : Kind::Absent;
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // From the end, because the last of two members with one key is the one that counts.
    const auto members = Members();
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.key == key; });
    return found == members.rend() ? JsonNode{} : found->value;
}

JsonNode JsonNode::At(std::string_view key) const {
    JsonNode member = (*this)[key];
    // A JSON null exists, so it passes this test.
    if (!member.Exists()) throw JsonError{"The key \"" + std::string{key} + "\" is missing"};
    return member;
}

JsonNode JsonNode::Element(std::size_t index) const {
    // A negative index has become a huge unsigned one by now, so it gives an absent node too.
    return index < Elements().size() ? Elements()[index] : JsonNode{};
}

JsonNode JsonNode::RequiredElement(std::size_t index) const {
    if (index >= Elements().size()) throw JsonError{"The element " + std::to_string(index) + " is missing"};
    return Elements()[index];
}

std::span<const JsonNode> JsonNode::Elements() const {
    if (const auto* elements = Get<std::vector<JsonNode>>()) return *elements;
    return {};
}

std::span<const JsonMember> JsonNode::Members() const {
    if (const auto* members = Get<std::vector<JsonMember>>()) return *members;
    return {};
}

std::size_t JsonNode::Size() const {
    // At most one of the two is not empty, so the sum is the size of whichever the node holds.
    return Elements().size() + Members().size();
}

int JsonNode::Int() const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, so 3000000000 gives 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<std::int64_t>(Int64(), Limits::min(), Limits::max()));
}

std::int64_t JsonNode::Int64() const {
    if (const auto* integer = Get<std::int64_t>()) return *integer;
    // This is 2 to the 63rd, the first double past the largest int64. That maximum has no exact
    // double, so the test is against this bound; casting a real outside the range would be
    // undefined. 2.9 gives 2 and -2.9 gives -2.
    constexpr double kBeyondRange = 0x1p63;
    const double real = Double();
    if (real >= kBeyondRange) return std::numeric_limits<std::int64_t>::max();
    return real > -kBeyondRange ? static_cast<std::int64_t>(real) : std::numeric_limits<std::int64_t>::min();
}

float JsonNode::Float() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(Double(), -kLargest, kLargest));
}

double JsonNode::Double() const {
    // Integers beyond 2 to the 53rd may be rounded here, which is why Int64 reads a stored integer
    // directly.
    if (const auto* integer = Get<std::int64_t>()) return static_cast<double>(*integer);
    const auto* real = Get<double>();
    return real ? *real : 0;
}

bool JsonNode::Bool() const {
    const auto* flag = Get<bool>();
    return flag && *flag;
}

std::string JsonNode::String() const {
    const auto* text = Get<std::string>();
    return text ? *text : std::string{};
}

int JsonNode::IntFromText() const {
    return Required(TryIntFromText());
}

std::int64_t JsonNode::Int64FromText() const {
    return Required(TryInt64FromText());
}

std::optional<int> JsonNode::TryIntFromText() const {
    // The range is tested on the 64-bit value because Int would clamp it: 3000000000 gives nothing
    // here.
    if (!IsInteger() || !std::in_range<int>(Int64())) return std::nullopt;
    return Int();
}

std::optional<std::int64_t> JsonNode::TryInt64FromText() const {
    if (!IsInteger()) return std::nullopt;
    return Int64();
}

std::string JsonNode::Unquoted() const {
    return IsString() ? String() : Text();
}

}  // namespace orvenda
