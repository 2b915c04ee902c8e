#pragma once

#include <functional>
#include <string>

namespace orvenda {

class Text;

/// Keeps one label, which its screen's binder does not fill, in the current language.
///
///     Translated(*claim.label, LanguageManager::Badges_ClaimButton);
void Translated(Text& label, std::function<std::string()> text);

}  // namespace orvenda
