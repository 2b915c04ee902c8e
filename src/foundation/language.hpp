#pragma once

#include <cstdint>
#include <string_view>

namespace orvenda {

enum class Language : std::uint8_t { English, Bulgarian };

/// The language's name, as the preferences store it.
constexpr std::string_view NameOf(Language language) {
    return language == Language::Bulgarian ? "Bulgarian" : "English";
}

/// The language of all texts. `Settings` sets it at start-up; everybody else knows it as `LanguageManager::language`.
inline Language currentLanguage = Language::English;

}  // namespace orvenda
