#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Image;

/// Draws the eye to the red chip once a minute: it swells before a yellow shine, turns once and settles.
class RedChipBounce : public Component {
public:
    /// The chip's scale at rest.
    static constexpr float startSize = 0.4898611F;

    struct Refs {
        Ref<Image> shineImageRaw;
        Ref<Node> redChipRect;
    };

    explicit RedChipBounce(Refs refs) : _refs(refs) {}

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine StartIE();
    void Animate() const;

    Refs _refs;
};

}  // namespace orvenda
