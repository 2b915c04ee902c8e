#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Graphic;
class Image;

/// Follows the toggle on its own node, from its first frame on.
class ToggleLook : public Component {
public:
    /// Shows the look of a state.
    virtual void Toggled(bool enabled) = 0;

private:
    void OnStart() override;
};

/// Gives an image one of two sprites.
class OnToggleDownSwitchSprite : public ToggleLook {
public:
    struct Refs {
        Sprite toggledSprite;
        Sprite untoggledSprite;
        Ref<Image> image;
    };

    explicit OnToggleDownSwitchSprite(Refs refs) : _refs(std::move(refs)) {}

    void Toggled(bool enabled) override;

private:
    Refs _refs;
};

/// Gives a graphic one of two colours.
class OnToggleDownSwitchColor : public ToggleLook {
public:
    struct Refs {
        Color toggledColor;
        Color untoggledColor;
        Ref<Graphic> graphic;
    };

    explicit OnToggleDownSwitchColor(Refs refs) : _refs(refs) {}

    void Toggled(bool enabled) override;

private:
    Refs _refs;
};

}  // namespace orvenda
