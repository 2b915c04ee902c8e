#include "engine/text/face.hpp"

#include "engine/assets.hpp"

namespace orvenda::text {
namespace {

/// Far more than two languages use; only strange text from outside gets there.
constexpr size_t kMaxRememberedPairs = 50'000;

}  // namespace

Face::Face(std::string_view asset)
    : _typeface(platform::OpenTypeface(assets::Read(asset))), _capHeight(_typeface->CapHeight()) {}

Face& Face::Of(Font font) {
    static Face body{"fonts/body.ttf"};
    static Face bodyBold{"fonts/body_bold.ttf"};
    static Face title{"fonts/title.ttf"};
    if (font == Font::Title) return title;
    return font == Font::BodyBold ? bodyBold : body;
}

Face& Face::Fallback() {
    static Face fallback{"fonts/fallback.ttf"};
    return fallback;
}

std::optional<float> Face::Advance(char32_t character) {
    if (const auto known = _advances.find(character); known != _advances.end()) return known->second;
    if (!_typeface->Has(character)) return std::nullopt;
    return _advances[character] = _typeface->Advance(character);
}

float Face::Kerning(char32_t left, char32_t right) {
    // The title face kerns its narrow blank until words such as "BEST VALUE" run together.
    if (left == U' ' || right == U' ') return 0;
    if (_kernings.size() > kMaxRememberedPairs) _kernings.clear();
    const auto [pair, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) pair->second = _typeface->Kerning(left, right);
    return pair->second;
}

}  // namespace orvenda::text
