/*
 * Turns icon names inside a text into sprite tags, scanning it once from the front.
 */
#include "localisation/picture_text.hpp"

#include "engine/ui/text.hpp"

namespace orvenda {

void PictureText::SetText(std::string_view text) {
    _text = text;
    std::string markup;
    for (std::string_view rest = _text; !rest.empty();) {
        if (const Icon* icon = IconAtStartOf(rest)) {
            markup += "<sprite=" + icon->art + ">";
            rest.remove_prefix(icon->name.size());
        } else {
            // Copies single bytes; a multi-byte UTF-8 letter survives because its bytes follow in
            // order.
            markup += rest.front();
            rest.remove_prefix(1);
        }
    }
    _refs.text->style.markup = true;
    _refs.text->SetText(markup);
}

const PictureText::Icon* PictureText::IconAtStartOf(std::string_view text) const {
    for (const Icon& icon : _refs.icons) {
        // An empty name would match without advancing the loop in SetText. The first match wins,
        // so longer names must precede their own beginnings.
        if (!icon.name.empty() && text.starts_with(icon.name)) return &icon;
    }
    return nullptr;
}

}  // namespace orvenda
