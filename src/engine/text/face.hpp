#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/ui/text.hpp"
#include "platform/typeface.hpp"

namespace orvenda::text {

/// A font that remembers its measures, which are in ems. It is read when first asked for and kept for good.
class Face {
public:
    static Face& Of(Font font);
    /// For the characters that the others lack.
    static Face& Fallback();

    /// Nothing when the font lacks the character.
    std::optional<float> Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return _capHeight; }
    platform::Typeface& Outlines() const { return *_typeface; }

private:
    explicit Face(std::string_view asset);

    std::unique_ptr<platform::Typeface> _typeface;
    float _capHeight;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace orvenda::text
