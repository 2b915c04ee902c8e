#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scenes/kit/basics.hpp"

namespace orvenda {
class Button;
class Control;
}  // namespace orvenda

/// Every button sounds, sinks under a press and turns grey while it is not interactable. It does so with its face, so
/// its root is free to be moved and scaled. `icon` is a name for `Icon`.
namespace orvenda::kit {

inline constexpr Placement kButtonSize = Sized(320, 100);
inline constexpr Placement kRoundButtonSize = Sized(96, 96);

/// Brass for the main choice, walnut for the others, green to buy or accept, red to leave or refuse. Blue, for a social
/// network, has no round form.
enum class Tone : std::uint8_t { Primary, Quiet, Positive, Danger, Blue };

struct ButtonParts {
    Node& root;
    Node& content;  ///< On the face: the parent for anything more that the button shows.
    Button* button;
    Image* face;
    Text* label = nullptr;  ///< Of a button with a text.
    Image* icon = nullptr;  ///< Of a button with an icon.
};

/// A button with a text, and an icon before it if one is named.
ButtonParts TextButton(Node& parent, std::string name, Tone tone, const Placement& at = kButtonSize,
                       std::string_view icon = {});

inline ButtonParts PrimaryButton(Node& parent, std::string name, const Placement& at = kButtonSize,
                                 std::string_view icon = {}) {
    return TextButton(parent, std::move(name), Tone::Primary, at, icon);
}
inline ButtonParts QuietButton(Node& parent, std::string name, const Placement& at = kButtonSize,
                               std::string_view icon = {}) {
    return TextButton(parent, std::move(name), Tone::Quiet, at, icon);
}
inline ButtonParts PositiveButton(Node& parent, std::string name, const Placement& at = kButtonSize,
                                  std::string_view icon = {}) {
    return TextButton(parent, std::move(name), Tone::Positive, at, icon);
}
inline ButtonParts DangerButton(Node& parent, std::string name, const Placement& at = kButtonSize,
                                std::string_view icon = {}) {
    return TextButton(parent, std::move(name), Tone::Danger, at, icon);
}

ButtonParts RoundButton(Node& parent, std::string name, const Placement& at, std::string_view icon,
                        Tone tone = Tone::Quiet);
/// "Close", on the top right corner of `panel`.
ButtonParts CloseButton(Node& panel);

/// A button whose face is any picture: stretched if it has slice borders, else in its proportions. Without `art` it
/// shows only what is added to its content.
ButtonParts ArtButton(Node& parent, std::string name, const Placement& at, std::string_view art);

/// A large picture button with sparkles and a pulsing glow behind it, which swells under a press and shines on a click.
ButtonParts BannerButton(Node& parent, std::string name, const Placement& at, std::string_view art);

/// An unseen, silent button over the whole of `node`, such as a backdrop.
Button& TapArea(Node& node);

/// Gives a control of one's own the kit's sounds and states; `face` is a child of its node.
void AddPressFeedback(Control& control, Node& face);

}  // namespace orvenda::kit
