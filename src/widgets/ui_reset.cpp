/*
 * Saves and restores a node's placement and its image's look as two separate optional copies. The
 * rotation is saved as a sum over the node and its ancestors and made local again on loading, so
 * the node regains its angle in the world even if a parent has turned in between.
 */
#include "widgets/ui_reset.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

float InheritedRotation(const Node& node) {
    float degrees = 0;
    // Starts at the parent, as the callers deal with the node's own rotation themselves.
    for (const Node* above = node.Parent(); above; above = above->Parent()) degrees += above->rotation;
    return degrees;
}

}  // namespace

void UI_Reset::Save() {
    Copy_RectComponent();
    Copy_ImageComponent();
}

void UI_Reset::Load() const {
    Load_RectComponent();
    Load_ImageComponent();
}

void UI_Reset::Copy_RectComponent() {
    const Node& node = GetNode();
    _rect_comp = {node.anchoredPosition, node.sizeDelta, node.scale, node.rotation + InheritedRotation(node),
                  node.turn};
}

void UI_Reset::Copy_ImageComponent() {
    if (const auto* image = GetNode().Get<Image>()) {
        _img_comp = {image->IsEnabled(), image->color, image->sprite, image->raycastTarget};
    }
}

void UI_Reset::Load_RectComponent() const {
    if (!_rect_comp) return;
    Node& node = GetNode();
    node.anchoredPosition = _rect_comp->anchoredPosition;
    node.sizeDelta = _rect_comp->sizeDelta;
    node.scale = _rect_comp->localScale;
    // Saved at 20 degrees under a parent at 30, the copy holds 50; if that parent now stands at
    // 45, the node gets 5.
    node.rotation = _rect_comp->rotation - InheritedRotation(node);
    node.turn = _rect_comp->turn;
}

void UI_Reset::Load_ImageComponent() const {
    auto* image = GetNode().Get<Image>();
    // An image added since the snapshot has no copy, and one removed since has nowhere to put it.
    if (!image || !_img_comp) return;
    image->SetEnabled(_img_comp->enabled);
    image->color = _img_comp->color;
    image->sprite = _img_comp->sprite;
    image->raycastTarget = _img_comp->raycastTarget;
}

}  // namespace orvenda
