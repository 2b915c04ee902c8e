#pragma once

#include <optional>

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// A snapshot of its node's place and pose, and of the look of the node's image if it has one.
class UI_Reset : public Component {
public:
    /// Takes a snapshot in place of the last.
    void Save();
    /// Puts the snapshot back; without one nothing changes.
    void Load() const;

private:
    struct RectTransform_Copy {
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
        Vec2 localScale;
        float rotation;  ///< In the world, whatever the parents' turn.
        float turn;
    };

    struct Image_Copy {
        bool enabled;
        Color color;
        Sprite sprite;
        bool raycastTarget;
    };

    void Copy_RectComponent();
    void Copy_ImageComponent();
    void Load_RectComponent() const;
    void Load_ImageComponent() const;

    std::optional<RectTransform_Copy> _rect_comp;
    std::optional<Image_Copy> _img_comp;
};

}  // namespace orvenda
