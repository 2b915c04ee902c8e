#pragma once

#include <string>

#include "engine/component.hpp"

namespace orvenda {

/// Has a pack's tile take turns between its own look and the real cards that come with it. It lies on the store's node,
/// and so runs while the store is shown, whichever tab is open.
class OfferWithRealCardAnimation final : public Component {
public:
    /// Every part rests at anchored position (0, 0), and any may be absent.
    struct Refs {
        Ref<Node> defaultLayoutGameobject;
        Ref<Node> ribbonRedRect;
        Ref<Node> ribbonYellowRect;
        Ref<Node> panelImageRect;
        Ref<Node> bonusRect;
        Ref<Node> buyButtonRect;

        Ref<Node> offerLayoutGameobject;
        Ref<Node> offerRibbonRedRect;
        Ref<Node> offerRibbonYellowRect;
        Ref<Node> offerImageRect;
        Ref<Node> offerShippingRect;

        std::string animationId;  ///< The id of this tile's tweens.
    };

    explicit OfferWithRealCardAnimation(Refs refs) : _refs{std::move(refs)} {}

    /// The configuration marks a pack with the gift. Until then the tile never animates.
    void EnableAnimation();
    bool IsActive() const { return _isActive; }

private:
    void OnEnable() override { ToggleAnimation(); }
    void OnDisable() override { ToggleAnimation(); }

    void ToggleAnimation();
    void StartAnimation();
    void StopAnimation();
    void PlayOfferAnimation(float delay);
    void PlayDefaultAnimation();
    void AnimateOffer() const;
    void AnimateDefault() const;
    void SetDefault() const;
    void ShowLayout(bool isOffer) const;
    /// Puts a part `heights` of its own above its place, and lets it spring there.
    void DropIn(Node& part, float heights, float time, float delay = 0) const;

    Refs _refs;
    bool _canAnimate = false;
    bool _isActive = false;
};

}  // namespace orvenda
