#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "net/json_value.hpp"

namespace orvenda {
namespace {

constexpr std::string_view kReplacementEscape = R"(\ufffd)";
constexpr std::size_t kEscapeLength = kReplacementEscape.size();

enum class Surrogate : std::uint8_t { None, High, Low };

/// Which half of a UTF-16 pair the escape at the front of the text stands for.
Surrogate SurrogateAt(std::string_view text) {
    if (text.size() < kEscapeLength || !text.starts_with(R"(\u)")) return Surrogate::None;
    unsigned unit = 0;
    std::from_chars(text.data() + 2, text.data() + kEscapeLength, unit, 16);
    if (unit < 0xD800 || unit > 0xDFFF) return Surrogate::None;
    return unit < 0xDC00 ? Surrogate::High : Surrogate::Low;
}

/// Half a pair, as in a name cut in the middle of an emoji, is good JSON that the parser refuses. One such name must
/// not cost a table its players or a leaderboard its rows.
std::string WithoutLoneSurrogates(std::string_view text) {
    std::string mended{text};
    for (auto at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
        const Surrogate half = SurrogateAt(text.substr(at));
        if (half == Surrogate::High && SurrogateAt(text.substr(at + kEscapeLength)) == Surrogate::Low) {
            at += kEscapeLength;
        } else if (half != Surrogate::None) {
            mended.replace(at, kEscapeLength, kReplacementEscape);
        }
    }
    return mended;
}

/// How many bytes the letter at the front of the text takes; when they are not a letter, how many of them begin one.
struct Letter {
    std::size_t length = 1;
    bool isWellFormed = true;
};

Letter LetterAt(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {};
    // The second byte's range depends on the lead, so that no letter has two forms and none is a surrogate.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {.isWellFormed = false};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if (at == text.size() || byte(at) < low || byte(at) > high) return {at, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

/// A name that the server cut inside a letter is good JSON otherwise, which the parser refuses whole. Each broken
/// sequence is read as one U+FFFD, as every decoder that follows Unicode's advice reads it.
std::string WithWellFormedUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string mended;
    mended.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Letter letter = LetterAt(text.substr(at));
        mended += letter.isWellFormed ? text.substr(at, letter.length) : kReplacement;
        at += letter.length;
    }
    return mended;
}

}  // namespace

/// Builds nodes straight from the parser's events: one pass, and the depth is refused before it costs any stack.
class JsonNode::Reader final : public nlohmann::json::json_sax_t {
public:
    JsonNode root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        _open.back().members.push_back({.key = std::move(name)});
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Add(Object(Close().members)); }
    bool end_array() override { return Add(Array(Close().elements)); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Container {
        std::vector<JsonNode> elements;
        std::vector<JsonMember> members;
    };

    bool Open() {
        _open.emplace_back();
        return _open.size() <= kMaxDepth;
    }

    Container Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    bool Add(JsonNode value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (Container& parent = _open.back(); parent.members.empty()) {
            parent.elements.push_back(std::move(value));
        } else {
            parent.members.back().value = std::move(value);
        }
        return true;
    }

    std::vector<Container> _open;
};

class JsonNode::Writer {
public:
    struct Style {
        bool asciiOnly = false;
        bool indented = false;
    };

    static std::string Print(const JsonNode& node, Style style) {
        Writer writer{style};
        if (node.Exists()) writer.Write(node);
        return std::move(writer._text);
    }

private:
    explicit Writer(Style style) : _style(style) {}

    void Write(const JsonNode& node) {
        switch (node.GetKind()) {
            case Kind::Absent:
            case Kind::Null: _text += "null"; break;
            case Kind::Bool: _text += node.Bool() ? "true" : "false"; break;
            case Kind::Integer: _text += std::to_string(node.Int64()); break;
            case Kind::Real: WriteScalar(node.Double()); break;
            case Kind::String: WriteScalar(node.String()); break;
            case Kind::Array: WriteAll('[', node.Elements(), ']'); break;
            case Kind::Object: WriteAll('{', node.Members(), '}'); break;
        }
    }

    void Write(const JsonMember& member) {
        WriteScalar(member.key);
        _text += _style.indented ? ": " : ":";
        Write(member.value);
    }

    void WriteScalar(const nlohmann::json& scalar) {
        _text += scalar.dump(-1, ' ', _style.asciiOnly, nlohmann::json::error_handler_t::replace);
    }

    template <class Item>
    void WriteAll(char open, std::span<const Item> items, char close) {
        _text += open;
        ++_depth;
        for (const Item& item : items) {
            if (&item != items.data()) _text += ',';
            BreakLine();
            Write(item);
        }
        --_depth;
        if (!items.empty()) BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_style.indented) _text.append("\n").append(2 * _depth, ' ');
    }

    Style _style;
    std::string _text;
    std::size_t _depth = 0;
};

JsonNode JsonNode::Parse(std::string_view text) {
    Reader reader;
    return nlohmann::json::sax_parse(WithoutLoneSurrogates(WithWellFormedUtf8(text)), &reader) ? reader.root
                                                                                               : JsonNode{};
}

std::string JsonNode::Text() const {
    return Writer::Print(*this, {});
}

std::string JsonNode::AsciiText() const {
    return Writer::Print(*this, {.asciiOnly = true});
}

std::string JsonNode::IndentedText() const {
    return Writer::Print(*this, {.indented = true});
}

}  // namespace orvenda
