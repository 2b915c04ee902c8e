/*
 * Shows a waiting view whose counter runs down beside a room hint, and offers a way out when it
 * reaches 0. Activating the node starts everything afresh and deactivating it stops the tweens, so
 * opening and closing both work through the node's active state. Closing is gradual: the ring
 * fills before the node is switched off.
 */
#include "table/waiting_for_players.hpp"

#include <array>

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "localisation/language_manager.hpp"
#include "table/game_manager.hpp"

namespace orvenda {
namespace {

constexpr const char* kCountDown = "waitingCount";
constexpr float kTurnTime = 1.5F;
constexpr float kClosingTime = 1.25F;
constexpr float kOpenRing = 0.5F;

struct RoomHint {
    std::string_view roomType;
    FixedText text;
};

constexpr std::array kHints{RoomHint{"fast", LanguageManager::Gameplay_Hint_Micro},
                            RoomHint{"micro", LanguageManager::Gameplay_Hint_Micro},
                            RoomHint{"classic", LanguageManager::Gameplay_Hint_Classic},
                            RoomHint{"big", LanguageManager::Gameplay_Hint_Big},
                            RoomHint{"professional", LanguageManager::Gameplay_Hint_Professional},
                            RoomHint{"friends", LanguageManager::Gameplay_Hint_Friends},
                            RoomHint{"bonus", LanguageManager::Gameplay_Hint_Bonus}};

}  // namespace

void WaitingForPlayers::Enable() {
    // A tween on this image means that the view is still closing, and so still active; it is
    // switched off and on again for `OnEnable` to run.
    if (tween::IsTweening(*_refs.loadingCircleImage)) GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void WaitingForPlayers::Disable() {
    if (!GetNode().IsActive()) return;
    // The ring goes from half to full in 1.25 seconds. Meanwhile the count is stopped, so that its
    // end can't bring up the cancel button.
    tween::Fill(*_refs.loadingCircleImage, 1, kClosingTime).OnComplete([this] { GetNode().SetActive(false); });
    StopCounting();
    _refs.cancelButton->interactable = false;
}

void WaitingForPlayers::OnEnable() {
    _refs.rollingCircleRect->rotation = 0;
    tween::RotateBy(*_refs.rollingCircleRect, -360, kTurnTime).Ease(ease::Linear).Loops(kForever);

    const auto write = [this](int seconds) { _refs.countText->SetNumber(seconds); };
    write(_refs.waitTime);
    // With a `waitTime` of 20, the linear tween falls by one a second and ends after 20 seconds.
    tween::Count(*this, _refs.waitTime, 0, static_cast<float>(_refs.waitTime), write)
        .Ease(ease::Linear)
        .Id(kCountDown)
        .OnComplete([this] { OfferCancel(); });

    _refs.cancelButton->GetNode().SetActive(false);
    // Restores what `Disable` switched off last time.
    _refs.cancelButton->interactable = true;
    _refs.loadingCircleImage->fillAmount = kOpenRing;
    ShowHint();
}

void WaitingForPlayers::OnDisable() {
    tween::Kill(*_refs.rollingCircleRect);
    tween::Kill(*_refs.loadingCircleImage);
    StopCounting();
}

void WaitingForPlayers::ShowHint() const {
    for (const RoomHint& hint : kHints) {
        // The text is a function called only here, on a match; a room type that isn't in the table
        // leaves the hint unchanged.
        if (hint.roomType == GameManager::roomType) _refs.hintText->SetText(hint.text());
    }
}

void WaitingForPlayers::OfferCancel() const {
    _refs.countText->SetText({});
    _refs.hintText->SetText({});
    _refs.cancelButton->GetNode().SetActive(true);
}

void WaitingForPlayers::StopCounting() const {
    tween::Kill(kCountDown);
    _refs.countText->SetText({});
}

}  // namespace orvenda
