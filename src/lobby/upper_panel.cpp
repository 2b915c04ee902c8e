/*
 * Fades the lobby's top panel in and out and keeps its level and experience displays in step with
 * `Account`. Regular and VIP versions of each display are updated together, whichever is visible.
 * `Show` leaves the panel without input or its line, and `Rest` restores both at the end of `Hide`
 * or on `ReturnToLobby`.
 */
#include "lobby/upper_panel.hpp"

#include <fmt/format.h>

#include "engine/canvas.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "platform/log.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 0.5F;
constexpr float kGainTime = 1;
constexpr float kLevelUpTime = 0.25F;
constexpr float kLevelPulseScale = 1.2F;

}  // namespace

void UpperPanel::SetGraphicRaycasterEnabled(bool enabled) const {
    _refs.canvas->receivesInput = enabled;
}

void UpperPanel::SetCanvasEnabled(bool enabled) const {
    _refs.canvas->SetEnabled(enabled);
}

void UpperPanel::Show() const {
    // Ends a `Hide` that is still fading, whose completion would otherwise switch the canvas off
    // again.
    tween::Kill(*_refs.canvasGroup);
    _refs.line->SetEnabled(false);
    SetGraphicRaycasterEnabled(false);
    // Set before the canvas is enabled, so the panel does not appear at full strength for a
    // moment.
    _refs.canvasGroup->alpha = 0;
    SetCanvasEnabled(true);
    tween::Fade(*_refs.canvasGroup, 1, kFadeTime);
}

void UpperPanel::Hide() {
    tween::Kill(*_refs.canvasGroup);
    tween::Fade(*_refs.canvasGroup, 0, kFadeTime).OnComplete([this] {
        // The canvas goes off before `Rest` sets the alpha back to 1, or the faded panel would
        // flash up.
        SetCanvasEnabled(false);
        Rest();
    });
}

void UpperPanel::ReturnToLobby() const {
    tween::Kill(*_refs.canvasGroup);
    Rest();
    SetCanvasEnabled(true);
}

void UpperPanel::Rest() const {
    _refs.line->SetEnabled(true);
    SetGraphicRaycasterEnabled(true);
    _refs.canvasGroup->alpha = 1;
}

void UpperPanel::ShowLevel() const {
    for (Text* text : {_refs.levelTextRegular, _refs.levelTextVip}) text->SetNumber(Account::level);
}

void UpperPanel::ShowExperience() const {
    for (Slider* bar : {_refs.xpSliderRegular, _refs.xpSliderVip}) {
        // The server's figures hold a level-up that was still to be shown, which must not be added a second time.
        tween::Kill(*bar);
        bar->SetValue(Account::LevelProgress());
    }
}

void UpperPanel::SmoothAddXp(int xp, int edge) {
    // Taken before `Account::edge` is overwritten, because the gain is measured against the edge
    // that was in force until now.
    const int oldEdge = Account::edge;
    const bool hasSpan = oldEdge > 0 && oldEdge != Account::lowedge;
    Account::points = chips::Saturate(std::int64_t{Account::points} + xp);
    Account::edge = edge;
    // With 90 points, a gain of 30 and an old edge of 100 this is 1.2: the bars fill to 1, then
    // `LevelUp` receives about 0.2. Without a span it is 0, which also avoids dividing by zero.
    const float destination = hasSpan ? static_cast<float>(Account::points) / static_cast<float>(oldEdge) : 0;
    log::Error(fmt::format("points {} edge {} destination {}", Account::points, edge, destination));

    tween::Slide(*_refs.xpSliderVip, Clamp01(destination), kGainTime).Ease(ease::InOutExpo);
    const Tween gain = tween::Slide(*_refs.xpSliderRegular, Clamp01(destination), kGainTime).Ease(ease::InOutExpo);
    // Only the regular bar's tween carries the completion, so the level rises once although two
    // bars move.
    if (destination >= 1) gain.OnComplete([this, destination] { LevelUp(destination - 1); });
}

void UpperPanel::LevelUp(float overload) const {
    Account::level = chips::Saturate(std::int64_t{Account::level} + 1);
    ShowLevel();
    for (const Text* text : {_refs.levelTextRegular, _refs.levelTextVip}) {
        // Two yoyo loops take the text up to 1.2 and back to its own size.
        tween::Scale(text->GetNode(), kLevelPulseScale, kLevelUpTime).Loops(2, Loop::Yoyo);
    }
    for (Slider* bar : {_refs.xpSliderRegular, _refs.xpSliderVip}) {
        // The full bar is emptied first, so the remainder grows from the left end instead of
        // shrinking from 1.
        bar->SetValue(0);
        tween::Slide(*bar, overload, kLevelUpTime);
    }
}

}  // namespace orvenda
