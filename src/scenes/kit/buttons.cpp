/*
 * Builds the kit's buttons from a root that holds the Button, a face below it and a content node
 * on the face. Separate helpers connect to onStateChanged, and each handles one reaction: sound,
 * scale, face picture, fading or ink colour. TonedButton combines them for text and round buttons,
 * while ArtButton and BannerButton pick their own sets. Because the reactions work on the face or
 * its content, callers can move and scale the root freely.
 */
#include "scenes/kit/buttons.hpp"

#include <array>
#include <utility>

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "scenes/kit/effects.hpp"
#include "widgets/ui_button_effects.hpp"

namespace orvenda::kit {
namespace {

using State = Control::State;

constexpr float kPressTime = 0.08F;
constexpr float kPressedScale = 0.95F;
constexpr float kHoveredScale = 1.025F;
constexpr float kDisabledAlpha = 0.6F;
constexpr Color kPressedTint{0.8F, 0.8F, 0.8F};
/// The faces have a lip along the bottom, so their middle is above the node's.
constexpr Insets kAboveLip{0, 0, 0, 8};

std::string FaceArt(std::string_view shape, Tone tone) {
    // The order must match Tone, whose value is the index: "kit/round_" with Quiet gives
    // "kit/round_quiet". A tone without a name here makes at() throw.
    constexpr std::array kNames{"primary", "quiet", "positive", "danger", "blue"};
    return std::string{shape} + kNames.at(static_cast<size_t>(tone));
}

Style StyleOn(Tone tone) {
    return tone == Tone::Primary ? type::kButton.Inked() : type::kButton;
}

/// Darkens a face under a press, and gives it a grey picture, if it has one, while its button is disabled.
void ShadeFace(Button& button, Image& face, Sprite grey) {
    // The lambda is mutable because it keeps the face's own picture and the last pressed flag
    // between calls.
    button.onStateChanged.Connect(face, [&face, grey, own = Sprite{}, pressed = false](State state) mutable {
        // A behaviour may have changed the face's picture or colour, so each is touched only when it must be.
        if (std::exchange(pressed, state == State::Pressed) != (state == State::Pressed)) {
            // Runs only when a press begins or ends. The alpha is kept, but the release sets the
            // colour to white, so a face tinted otherwise would lose its tint.
            face.color = (pressed ? kPressedTint : kWhite).WithAlpha(face.color.a);
        }
        if (!grey) return;
        if (state == State::Disabled && face.sprite != grey) own = std::exchange(face.sprite, grey);
        // The old picture returns only if the grey one is still in place, so a sprite set while
        // the button was disabled survives.
        if (state != State::Disabled && face.sprite == grey && own) face.sprite = own;
    });
}

ButtonParts BareButton(Node& parent, std::string name, const Placement& at, std::string_view art,
                       Insets contentMargin) {
    Node& root = parent.AddChild(std::move(name), at);
    Image& face = Plate(root, "Face", place::Fill(), art);
    // Only the image is switched off. Its node stays, since the content hangs from it.
    face.SetEnabled(!art.empty());
    // A picture with slice borders is meant to stretch, so only one without them keeps its
    // proportions.
    face.preserveAspect = face.sprite && face.sprite->slice.left == 0;
    return {root, face.GetNode().AddChild("Content", place::Fill(contentMargin)), &root.Add<Button>(), &face};
}

void AddSounds(Control& control) {
    auto& sounds = control.GetNode().Add<OnButtonClickPlaySound>();
    control.onStateChanged.Connect(sounds, [&sounds](State state) { sounds.SetEnabled(state != State::Disabled); });
}

void SinkUnderPress(Control& control, Node& face) {
    control.onStateChanged.Connect(face, [&face](State state) {
        const float scale = state == State::Pressed ? kPressedScale : state == State::Hovered ? kHoveredScale : 1;
        // Must come before the comparison. A press that ends before the scale has moved needs no
        // new tween, yet the running one would still shrink the face to 0.95.
        tween::Kill(face);
        if (face.scale.x != scale) tween::Scale(face, scale, kPressTime);
    });
}

// Fades everything below the node. The group's alpha is written at each state change, so a value
// set on it elsewhere does not last.
void FadeWhenDisabled(Control& control, Node& node) {
    auto& group = node.Add<CanvasGroup>();
    control.onStateChanged.Connect(
        group, [&group](State state) { group.alpha = state == State::Disabled ? kDisabledAlpha : 1; });
}

/// Ink, which suits brass, would be lost on the grey of a disabled face.
void LightenWhenDisabled(Button& button, Graphic& graphic) {
    button.onStateChanged.Connect(graphic, [&graphic](State state) {
        const auto [from, to] = state == State::Disabled ? std::pair{kInk, kCream} : std::pair{kCream, kInk};
        if (graphic.color == from) graphic.color = to;
    });
}

ButtonParts TonedButton(Node& parent, std::string name, const Placement& at, const std::string& shape, Tone tone) {
    // On a button 100 high the lip leaves 92 for the content, whose middle is then 4 above the
    // root's.
    ButtonParts parts = BareButton(parent, std::move(name), at, FaceArt(shape, tone), kAboveLip);
    AddSounds(*parts.button);
    SinkUnderPress(*parts.button, parts.face->GetNode());
    // All tones of a shape share one disabled picture, such as "kit/button_disabled".
    ShadeFace(*parts.button, *parts.face, Art(shape + "disabled"));
    // Fades the content alone, as the face already has its grey picture.
    FadeWhenDisabled(*parts.button, parts.content);
    return parts;
}

}  // namespace

ButtonParts TextButton(Node& parent, std::string name, Tone tone, const Placement& at, std::string_view icon) {
    ButtonParts parts = TonedButton(parent, std::move(name), at, "kit/button_", tone);
    const Style style = StyleOn(tone);
    if (!icon.empty())
        parts.icon = &Icon(parts.content, "Icon", place::At(anchor::kLeft, {24, 0}, {52, 52}), icon, style.color);
    // With an icon the text starts at 84, which is the icon's 24 + 52 and a gap of 8.
    parts.label = &Label(parts.content, "Label", place::Fill({icon.empty() ? 20.F : 84.F, 6, 20, 6}), style);
    if (tone == Tone::Primary) {
        LightenWhenDisabled(*parts.button, *parts.label);
        if (parts.icon) LightenWhenDisabled(*parts.button, *parts.icon);
    }
    return parts;
}

ButtonParts RoundButton(Node& parent, std::string name, const Placement& at, std::string_view icon, Tone tone) {
    ButtonParts parts = TonedButton(parent, std::move(name), at, "kit/round_", tone);
    parts.icon = &Icon(parts.content, "Icon", Share(0.58F), icon, StyleOn(tone).color);
    if (tone == Tone::Primary) LightenWhenDisabled(*parts.button, *parts.icon);
    return parts;
}

ButtonParts CloseButton(Node& panel) {
    return RoundButton(panel, "Close", place::Around(anchor::kTopRight, {-22, -22}, {96, 96}), "close", Tone::Danger);
}

ButtonParts ArtButton(Node& parent, std::string name, const Placement& at, std::string_view art) {
    ButtonParts parts = BareButton(parent, std::move(name), at, art, {});
    AddPressFeedback(*parts.button, parts.face->GetNode());
    // There is no grey picture for arbitrary art, so a disabled face only fades, through
    // AddPressFeedback.
    ShadeFace(*parts.button, *parts.face, nullptr);
    return parts;
}

ButtonParts BannerButton(Node& parent, std::string name, const Placement& at, std::string_view art) {
    ButtonParts parts = BareButton(parent, std::move(name), at, art, {});
    Node& face = parts.face->GetNode();
    Image& glow = Glow(parts.root, Share(1.6F));
    ParticleSystem& sparkles = Sparkles(parts.root, "Sparkles", place::Centre({}, at.sizeDelta * 1.15F), 6);
    // The glow and the sparkles were added after the face and would cover it without this.
    face.SetAsLastSibling();
    AddSounds(*parts.button);
    FadeWhenDisabled(*parts.button, face);
    // UI_Button_Effects is given the face to scale, so SinkUnderPress is left out. Both would
    // otherwise set the scale of the same node.
    parts.root.Add<UI_Button_Effects>({.back_particle = &sparkles,
                                       .banner_rect = &face,
                                       .to_scale = 1.06F,
                                       .glow = &glow,
                                       .animate_glow = true,
                                       .maxAlpha = 0.55F,
                                       .minAlpha = 0.25F,
                                       .shine_effect = parts.face});
    return parts;
}

Button& TapArea(Node& node) {
    // Adds no sound or state handlers; a caller that wants them uses AddPressFeedback.
    return node.Add<Button>();
}

// Call it once for a control, as each call adds another sound component and another set of
// handlers.
void AddPressFeedback(Control& control, Node& face) {
    AddSounds(control);
    SinkUnderPress(control, face);
    FadeWhenDisabled(control, face);
}

}  // namespace orvenda::kit
