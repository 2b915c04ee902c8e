/*
 * Alternates a tile between two layouts by means of two delayed calls that schedule each other:
 * one drops the offer's parts in, the other brings the tile's own look back and asks for the next
 * offer. The calls and the movements all carry the tile's animation id, so a single Kill ends the
 * whole loop. `_canAnimate` permits the loop, and `_isActive` records whether it is running.
 */
#include "store/offer_with_real_card_animation.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"

namespace orvenda {
namespace {

// The offer first appears after 2 s, the tile's own look returns at 6 s, and the next offer comes
// at 10 s. From then on each look stays for 4 s.
constexpr float kFirstOfferDelay = 2;
constexpr float kTurnTime = 4;

constexpr float kSpringTime = 0.7F;
constexpr float kYellowRibbonTime = 0.5F;
constexpr float kPanelImageTime = 1;
constexpr float kOfferImageTime = 0.8F;
constexpr float kImageDelay = 0.2F;
constexpr float kBonusDelay = 0.5F;
constexpr float kBonusStartAngle = -180;

// Where the parts start, in their own heights above their places.
constexpr float kRibbonDrop = 1;
constexpr float kPanelImageDrop = 3;
// A negative drop starts the part below its place, so it springs upwards.
constexpr float kBuyButtonDrop = -3.5F;
constexpr float kOfferImageDrop = 1.5F;
constexpr float kShippingDrop = -2;

}  // namespace

void OfferWithRealCardAnimation::EnableAnimation() {
    _canAnimate = true;
    // A tile that is already shown has had its OnEnable, which did nothing without permission, so
    // the loop has to start here. The second test keeps a repeated call from starting another
    // loop.
    if (IsRunning() && !_isActive) StartAnimation();
}

void OfferWithRealCardAnimation::ToggleAnimation() {
    if (!_canAnimate) return;
    // Enabling and disabling both end up here, so the flag alone decides the direction. It has to
    // match the loop's real state.
    if (_isActive) {
        StopAnimation();
    } else {
        StartAnimation();
    }
}

void OfferWithRealCardAnimation::StartAnimation() {
    PlayOfferAnimation(kFirstOfferDelay);
    _isActive = true;
}

void OfferWithRealCardAnimation::StopAnimation() {
    // Killed first, so that no waiting call or unfinished spring can move the parts again after
    // they are put back.
    tween::Kill(_refs.animationId);
    _isActive = false;
    ShowLayout(false);
    SetDefault();
}

void OfferWithRealCardAnimation::PlayOfferAnimation(float delay) {
    tween::Call(*this, delay, [this] {
        AnimateOffer();
        PlayDefaultAnimation();
    }).Id(_refs.animationId);
}

void OfferWithRealCardAnimation::PlayDefaultAnimation() {
    tween::Call(*this, kTurnTime, [this] {
        AnimateDefault();
        PlayOfferAnimation(kTurnTime);
    }).Id(_refs.animationId);
}

void OfferWithRealCardAnimation::AnimateOffer() const {
    ShowLayout(true);
    DropIn(*_refs.offerRibbonRedRect, kRibbonDrop, kSpringTime);
    DropIn(*_refs.offerRibbonYellowRect, kRibbonDrop, kYellowRibbonTime);
    DropIn(*_refs.offerImageRect, kOfferImageDrop, kOfferImageTime, kImageDelay);
    DropIn(*_refs.offerShippingRect, kShippingDrop, kSpringTime);
}

void OfferWithRealCardAnimation::AnimateDefault() const {
    ShowLayout(false);
    DropIn(*_refs.ribbonRedRect, kRibbonDrop, kSpringTime);
    DropIn(*_refs.ribbonYellowRect, kRibbonDrop, kYellowRibbonTime);
    DropIn(*_refs.panelImageRect, kPanelImageDrop, kPanelImageTime, kImageDelay);
    DropIn(*_refs.buyButtonRect, kBuyButtonDrop, kSpringTime);

    Node* bonus = _refs.bonusRect;
    if (!bonus) return;
    // Hidden at once, because its tweens wait half a second before it unfolds with half a turn.
    bonus->SetScale(0);
    bonus->rotation = kBonusStartAngle;
    for (const Tween& unfold : {tween::Scale(*bonus, 1, kSpringTime), tween::RotateFully(*bonus, 0, kSpringTime)}) {
        unfold.Ease(ease::OutBack).Delay(kBonusDelay).Id(_refs.animationId);
    }
}

void OfferWithRealCardAnimation::SetDefault() const {
    // A killed spring leaves its part wherever it was. The offer's parts need no such reset, since
    // DropIn places them anew each time.
    for (Node* part : {_refs.ribbonRedRect, _refs.ribbonYellowRect, _refs.panelImageRect, _refs.buyButtonRect}) {
        part->anchoredPosition = {};
    }
    _refs.bonusRect->SetScale(1);
    _refs.bonusRect->rotation = 0;
}

void OfferWithRealCardAnimation::ShowLayout(bool isOffer) const {
    _refs.defaultLayoutGameobject->SetActive(!isOffer);
    _refs.offerLayoutGameobject->SetActive(isOffer);
}

void OfferWithRealCardAnimation::DropIn(Node& part, float heights, float time, float delay) const {
    // A part 200 high with 1.5 heights starts at y = 300, and with -2 at y = -400. The position is
    // set immediately, so a delayed part waits there.
    part.anchoredPosition = {0, heights * part.Height()};
    tween::AnchoredPosition(part, {}, time).Ease(ease::OutBack).Delay(delay).Id(_refs.animationId);
}

}  // namespace orvenda
