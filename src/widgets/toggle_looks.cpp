/*
 * Keeps a picture in step with a toggle: the base class finds the toggle on its node and passes
 * every change on to Toggled, where a subclass picks one of two prepared values.
 */
#include "widgets/toggle_looks.hpp"

#include <stdexcept>

#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"

namespace orvenda {

void ToggleLook::OnStart() {
    Toggle* toggle = GetNode().Get<Toggle>();
    if (!toggle) throw std::logic_error(GetNode().Path() + " has no toggle");
    toggle->onValueChanged.Connect(*this, &ToggleLook::Toggled);
    // Connecting shows nothing until the value changes, so the state it starts in is shown here.
    Toggled(toggle->IsOn());
}

void OnToggleDownSwitchSprite::Toggled(bool enabled) {
    _refs.image->sprite = enabled ? _refs.toggledSprite : _refs.untoggledSprite;
}

void OnToggleDownSwitchColor::Toggled(bool enabled) {
    _refs.graphic->color = enabled ? _refs.toggledColor : _refs.untoggledColor;
}

}  // namespace orvenda
