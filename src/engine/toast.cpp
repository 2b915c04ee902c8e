/*
 * Shows short messages on a rounded plate near the bottom of the canvas. One toast is built up
 * front and registered with the device as its presenter; each message then replaces the text,
 * resizes the plate and restarts the fade.
 */
#include "engine/toast.hpp"

#include <algorithm>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/scenes.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "platform/bitmap.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 0.2F;
constexpr float kShowTime = 2;
constexpr int kSortingOrder = 1'000'000;
constexpr float kBottomGap = 120;
constexpr float kMaxTextWidth = 1600;
constexpr float kCornerRadius = 36;
constexpr Insets kPadding{44, 22, 44, 22};
constexpr Color kPlateColour = Color::Hex(0x17100B, 0.94F);
constexpr TextStyle kTextStyle{.size = 36, .color = Color::Hex(0xF3E7CF)};

/// A white disc, sliced so that it stretches into a box with round corners.
Sprite RoundedBox() {
    constexpr int kSide = 128;
    constexpr float kMiddle = (kSide - 1) / 2.F;
    platform::Bitmap disc{.width = kSide, .height = kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance to the rim in pixels, clamped, softens the edge: 62.5 or less from the
            // middle is opaque, 63.5 or more is clear.
            const float cover = Clamp01(kMiddle - (Vec2{x, y} - Vec2{kMiddle, kMiddle}).Length());
            disc.pixels.insert(disc.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(255 * cover)});
        }
    }
    Picture box = *MakeSprite(std::move(disc));
    // The box is 74 units wide and its borders take 36 on each side, which leaves 2 in the middle
    // to stretch.
    box.size = Vec2{2, 2} * (kCornerRadius + 1);
    box.slice = {kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    return std::make_shared<const Picture>(std::move(box));
}

class Toast : public Component {
public:
    struct Refs {
        Ref<CanvasGroup> group;
        Ref<Text> label;
    };

    explicit Toast(Refs refs) : _group(refs.group), _label(refs.label) {}

    void Show(std::string_view text) {
        _label->SetText(text);
        // A reference to the node's own size, so the new width is in place before the height is
        // asked for. The text must be set before either. A preferred width of 300.4 gives 302, and
        // 390 with the padding.
        Vec2& size = GetNode().sizeDelta;
        size.x = std::min(std::ceil(_label->PreferredWidth()) + 1, kMaxTextWidth) + kPadding.left + kPadding.right;
        size.y = std::ceil(_label->PreferredHeight()) + kPadding.top + kPadding.bottom;

        // Without this, the routine of an earlier message would fade the new one out too soon.
        StopAllRoutines();
        tween::Kill(*_group);
        StartRoutine(FadeInAndOut());
    }

private:
    Routine FadeInAndOut() {
        co_await tween::Fade(*_group, 1, kFadeTime);
        co_await Seconds(kShowTime);
        co_await tween::Fade(*_group, 0, kFadeTime);
    }

    CanvasGroup* _group;
    Text* _label;
};

Toast& BuildToast(Node& parent) {
    Node& root = parent.AddChild("Toast", place::At(anchor::kBottom, {0, kBottomGap}, {}));
    root.Add<Canvas>(kSortingOrder);
    root.Add<Image>({.sprite = RoundedBox(), .color = kPlateColour});
    Text& label = root.AddChild("Label", place::Fill(kPadding)).Add<Text>(kTextStyle);
    // The group starts at an alpha of 0, which hides the plate until the first message.
    return root.Add<Toast>({.group = &root.Add<CanvasGroup>(0.F), .label = &label});
}

}  // namespace

void ShowToastsInWindow() {
    const Handle<Toast> toast = &Instantiate<Toast>(BuildToast, Scenes::Current().Survivors());
    Platform().device->SetToastPresenter([toast](std::string_view text) {
        // The presenter may outlive the toast, and a message that comes then is dropped.
        if (toast) toast->Show(text);
    });
}

}  // namespace orvenda
