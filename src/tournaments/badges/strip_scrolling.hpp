#pragma once

#include "engine/component.hpp"
#include "engine/pointer.hpp"

/// A horizontal strip of buttons that scrolls without end and settles on one. The items are the active children of a
/// scroll view's content, which is anchored in the view's middle and lined up by a layout group.
namespace orvenda {

class Button;
class LayoutGroup;
class ScrollView;

/// Takes items from one end of the strip to the other as the view nears it. It sits on the scroll view's node.
class InfiniteScroll : public Component, public DragHandler {
public:
    struct Refs {
        Ref<ScrollView> scrollView;
        Ref<LayoutGroup> horizontalLayoutGroup;
    };

    explicit InfiniteScroll(Refs refs) : _refs{refs} {}

    /// Switches the wrapping while the strip coasts. A drag always wraps.
    void SetScroll(bool active) { _canScroll = active; }

    void OnBeginDrag(const PointerEvent&) override { _isDragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

private:
    void OnCreate() override;
    void OnDisable() override { _isDragging = false; }
    void OnValueChanged(float position) const;
    /// `margin` is how near to an end the view must be, as a share of its way.
    void WrapWithin(float margin) const;

    Refs _refs;
    bool _canScroll = true;
    bool _isDragging = false;
};

/// Glides the nearest item to the middle once the strip has slowed, and leaves only that one tappable. It sits on the
/// scroll view's node. Enabling it brings the strip back to the item last centred.
class ScrollerFocus : public Component, public DragHandler {
public:
    struct Refs {
        Ref<ScrollView> scrollView;
        Ref<InfiniteScroll> infiniteScrollRect;
    };

    explicit ScrollerFocus(Refs refs) : _refs{refs} {}

    /// Makes an item's button the centred one, at once.
    void Focus(Button& item);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override { PlaceContent(); }
    void OnDisable() override;
    void OnValueChanged();
    void Halt();
    void PlaceContent() const;
    Node* NearestItem() const;

    Refs _refs;
    bool _canFocus = false;
    Button* _focusedItemButton = nullptr;
};

/// Enlarges its item towards the middle between two borders.
class ScrollItemScale : public Component {
public:
    struct Refs {
        Ref<Node> leftBorder;
        Ref<Node> rightBorder;
        float scaleFactor = 0.7F;  ///< How much larger the item is in the very middle.
    };

    explicit ScrollItemScale(Refs refs) : _refs{refs} {}

private:
    void OnLateFrame() override;

    Refs _refs;
};

}  // namespace orvenda
