/*
 * Fills a label at once and calls the same text function again whenever the language changes.
 */
#include "localisation/translated.hpp"

#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"

namespace orvenda {

void Translated(Text& label, std::function<std::string()> text) {
    label.SetText(text());
    LanguageManager::OnLanguageChange.Connect(label, [&label, text = std::move(text)] { label.SetText(text()); });
}

}  // namespace orvenda
