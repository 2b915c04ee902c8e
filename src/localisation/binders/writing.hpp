#pragma once

#include <span>
#include <string_view>

#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"

/// What the sources of all binders write their widgets with. Each function skips a null widget.
namespace orvenda::writing {

using Texts = LanguageManager;

inline bool IsBulgarian() {
    return LanguageManager::language == Language::Bulgarian;
}

inline void Write(Text* widget, std::string_view text) {
    if (widget) widget->SetText(text);
}

inline void WriteAll(std::span<Text* const> widgets, std::string_view text) {
    for (Text* widget : widgets) Write(widget, text);
}

/// For a text with colour or bold tags.
inline void WriteMarkup(Text* widget, std::string_view text) {
    if (widget) widget->style.markup = true;
    Write(widget, text);
}

inline void SetFontSize(Text* widget, float size) {
    if (widget) widget->style.size = size;
}

}  // namespace orvenda::writing
