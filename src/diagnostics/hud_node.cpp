/*
 * Opens and dismisses the widgets behind the menu's entries. Toggling on and clicking both go
 * through `OpenWidget`, which hangs a fresh node under the overlay's widgets root and lets the
 * setup's `build` fill it, so `HUDDelegate::Instance()` must be set by then.
 */
#include "diagnostics/hud_node.hpp"

#include "diagnostics/hud_delegate.hpp"
#include "engine/engine.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

constexpr const char* kPostfix = "_hud";

}  // namespace

void HUDNode::OnToggle(bool isOn) {
    if (!setup.widget.build) return;
    if (isOn) {
        OpenWidget();
        isActive = true;
    } else {
        DismissWidget();
    }
}

void HUDNode::OnClick() {
    if (!setup.includeNodes.empty()) HUDDelegate::Instance()->OpenSubMenu(*this);
    if (setup.widget.build) OpenWidget();
}

void HUDNode::DismissWidget() {
    if (_widget) _widget->Destroy();
}

void HUDNode::OpenWidget() {
    DismissWidget();  // Only the latest could ever be dismissed again.
    _widget = &HUDDelegate::Instance()->WidgetsRoot().AddChild(setup.widget.name + kPostfix);
    setup.widget.build(*_widget);
    CreateNewComponents();
}

void OrientationNode::OnToggle(bool isOn) {
    // Without a widget the base does nothing, but the orientation is still set.
    HUDNode::OnToggle(isOn);
    Platform().device->SetOrientation(isOn ? platform::Orientation::Portrait : platform::Orientation::LandscapeLeft);
}

}  // namespace orvenda
