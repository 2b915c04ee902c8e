#pragma once

#include "engine/component.hpp"
#include "engine/ease.hpp"

namespace orvenda {

class CanvasGroup;
class Image;

/// A busy ring that empties, fills and turns for as long as it is shown.
class WaitingUI final : public Component {
public:
    struct Refs {
        Ref<Image> circleImage;
        Ref<CanvasGroup> canvasGroup;
        Easing circleAnimationCurve = ease::InOutSine;
    };

    explicit WaitingUI(Refs refs) : _refs{refs} {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Refs _refs;
};

}  // namespace orvenda
