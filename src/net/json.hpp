#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvenda {

/// A value is missing, or is not what its reader requires.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// An untyped JSON value, or the absence of one. It never changes, so a copy costs a pointer and any thread may read
/// it.
///
/// Look-ups chain safely, since whatever is not there is an absent node: `config["rooms"]["fast"]["rake"].Int()`.
/// Only `At` and the `...FromText` readers throw, for the readings that must end at a bad value.
class JsonNode {
public:
    enum class Kind : std::uint8_t { Absent, Null, Bool, Integer, Real, String, Array, Object };

    /// The deepest nesting that `Parse` accepts.
    static constexpr std::size_t kMaxDepth = 64;

    /// The value of a JSON text; absent when the text is not JSON or is nested too deeply.
    static JsonNode Parse(std::string_view text);
    static JsonNode Array(std::vector<JsonNode> elements);
    /// `JsonNode::Object({{"card", "a"}, {"state", 3}})`; the members keep their order.
    static JsonNode Object(std::vector<JsonMember> members);

    JsonNode() = default;
    JsonNode(std::nullptr_t);
    JsonNode(bool value);
    JsonNode(int value);
    JsonNode(std::int64_t value);
    JsonNode(double value);
    JsonNode(std::string value);
    JsonNode(const char* value);

    /// This object with `key` set to `value`: in its place if the object has it, else at the end.
    JsonNode With(std::string key, JsonNode value) const;

    Kind GetKind() const;
    /// Whether there is a value at all; a JSON null is one.
    bool Exists() const { return _value != nullptr; }
    /// Whether there is a value other than null.
    bool HasValue() const { return Exists() && !IsNull(); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// An object's member or an array's element; absent when there is none.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](std::integral auto index) const { return Element(static_cast<std::size_t>(index)); }
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    /// A member or an element that is required. Throws `JsonError` when there is none.
    JsonNode At(std::string_view key) const;
    JsonNode At(std::integral auto index) const { return RequiredElement(static_cast<std::size_t>(index)); }

    /// An array's elements, an object's members in order; none for other kinds. They live as long as the document.
    std::span<const JsonNode> Elements() const;
    std::span<const JsonMember> Members() const;
    /// How many elements or members there are.
    std::size_t Size() const;

    /// A number's integer content, without its fraction and held within the range; 0 for other kinds.
    int Int() const;
    std::int64_t Int64() const;
    /// A number's value; 0 for other kinds.
    float Float() const;
    double Double() const;
    /// True for the JSON true alone.
    bool Bool() const;
    /// A string's decoded content; "" for other kinds.
    std::string String() const;

    /// The JSON text read as a decimal integer, so a quoted number, a fraction and a number out of range all fail:
    /// by throwing `JsonError`, or by giving nothing.
    int IntFromText() const;
    std::int64_t Int64FromText() const;
    std::optional<int> TryIntFromText() const;
    std::optional<std::int64_t> TryInt64FromText() const;

    /// Compact JSON text in UTF-8: a number as its digits, a string with its quotes; "" when absent.
    std::string Text() const;
    /// The same with everything outside printable ASCII escaped, as the socket's frames have it.
    std::string AsciiText() const;
    /// The same with line breaks and indentation, for the log.
    std::string IndentedText() const;
    /// The JSON text without quotes: a string's decoded content, and the text of any other value.
    std::string Unquoted() const;

private:
    struct Value;
    class Reader;
    class Writer;

    template <class T>
    const T* Get() const;
    JsonNode Element(std::size_t index) const;
    JsonNode RequiredElement(std::size_t index) const;

    std::shared_ptr<const Value> _value;
};

struct JsonMember {
    std::string key;
    JsonNode value;
};

}  // namespace orvenda
