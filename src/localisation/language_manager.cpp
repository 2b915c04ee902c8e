/*
 * Picks the wording for the current language and carries a change of language through the program.
 */
#include "localisation/language_manager.hpp"

#include "engine/unicode.hpp"
#include "foundation/settings.hpp"

namespace orvenda {

std::string FixedText::operator()() const {
    return std::string{LanguageManager::language == Language::Bulgarian ? bulgarian : english};
}

std::string UpperCasedText::operator()() const {
    return unicode::ToUpper(FixedText{english, bulgarian}());
}

void LanguageManager::SetLanguage(Language lang) {
    // Must come before the signal, since listeners read the current language while they
    // retranslate.
    currentLanguage = lang;
    OnLanguageChange.Emit();
    Settings::SetLanguage(NameOf(lang));
}

}  // namespace orvenda
