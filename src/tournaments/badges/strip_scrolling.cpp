/*
 * Keeps a strip of items endless by moving them from end to end, glides the nearest one to the
 * middle once the strip slows, and scales items by their place between two borders. Wrapping and
 * focusing both listen to the scroll view's value changes. The focus switches the wrapping off
 * when its glide starts and on again at the next drag, because a wrap shifts the content and would
 * make the glide's fixed target wrong.
 */
#include "tournaments/badges/strip_scrolling.hpp"

#include <limits>

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_view.hpp"

namespace orvenda {
namespace {

constexpr float kCoastingMargin = 0.2F;
constexpr float kDraggingMargin = 0.01F;
constexpr float kSettlingSpeed = 50;
constexpr float kGlideTime = 0.5F;

// Inactive children are passed over, so the result is the outermost active item, or null when
// there is none.
Node* EndItem(const Node& content, bool last) {
    for (int i = 0; i < content.ChildCount(); ++i) {
        Node& item = content.Child(last ? content.ChildCount() - 1 - i : i);
        if (item.IsActive()) return &item;
    }
    return nullptr;
}

}  // namespace

void InfiniteScroll::OnCreate() {
    _refs.scrollView->onValueChanged.Connect(*this, &InfiniteScroll::OnValueChanged);
}

void InfiniteScroll::OnValueChanged(float /*position*/) const {
    if (_canScroll && !_isDragging) WrapWithin(kCoastingMargin);
}

// The scroll view follows the finger by its steps, so the content may be shifted in mid-drag.
void InfiniteScroll::OnDrag(const PointerEvent&) {
    WrapWithin(kDraggingMargin);
}

// The margin counts from both ends: with 0.2 the strip wraps at a position up to 0.2 or from 0.8.
// For content 1000 wide in a view of 400, the way is 600 and a step must stay below 360.
void InfiniteScroll::WrapWithin(float margin) const {
    const float position = _refs.scrollView->NormalizedPosition();
    const bool isAtLeftEnd = position <= margin;
    if (!isAtLeftEnd && position < 1 - margin) return;

    Node& content = _refs.scrollView->Content();
    Node* item = EndItem(content, isAtLeftEnd);
    if (!item) return;
    const float step = item->Width() + _refs.horizontalLayoutGroup->setup.spacing;
    // In a strip so short, a step would lead from one end straight to the other, and back again for ever.
    if (step >= (content.Width() - GetNode().Width()) * (1 - 2 * margin)) return;

    // Moving the last item to the front pushes the others right by one step; shifting the content
    // left by the same step keeps them where they were on the screen. The other end mirrors this.
    item->SetSiblingIndex(isAtLeftEnd ? 0 : content.ChildCount());
    content.Arrange();
    content.anchoredPosition.x += isAtLeftEnd ? -step : step;
}

void ScrollerFocus::OnCreate() {
    _refs.scrollView->onValueChanged.Connect(*this, [this](float) { OnValueChanged(); });
}

void ScrollerFocus::OnDisable() {
    // Closed in mid-fling, the strip would be left without a tappable item.
    if (Node* nearest = _focusedItemButton || !_canFocus ? nullptr : NearestItem()) Focus(*nearest->Get<Button>());
    Halt();
    // The nearest item had to be found before this, as the search reads the content's position.
    // `_focusedItemButton` is kept, so `PlaceContent` can return to it on enabling.
    _refs.scrollView->Content().anchoredPosition = {};
}

void ScrollerFocus::Focus(Button& item) {
    _focusedItemButton = &item;
    item.interactable = true;
    // Stops a glide under way, which would otherwise carry the content off again after it is
    // placed. While the component isn't running, the placing is left to `OnEnable`.
    Halt();
    if (IsRunning()) PlaceContent();
}

void ScrollerFocus::Halt() {
    _canFocus = false;
    tween::Kill(_refs.scrollView->Content());
    _refs.scrollView->StopMovement();
}

void ScrollerFocus::PlaceContent() const {
    Node& content = _refs.scrollView->Content();
    // Arranged first so that the item's local position is current. An item at x 300 puts the
    // content at -300, which brings that item to the middle.
    content.Arrange();
    content.anchoredPosition = {_focusedItemButton ? -_focusedItemButton->GetNode().LocalPosition().x : 0, 0};
}

void ScrollerFocus::OnBeginDrag(const PointerEvent&) {
    Node& content = _refs.scrollView->Content();
    content.Visit([](Node& node) {
        if (auto* button = node.Get<Button>()) button->interactable = false;
    });
    // With no focused button, `OnDisable` knows that it has to choose an item itself.
    _focusedItemButton = nullptr;
    tween::Kill(content);
    _canFocus = false;
    _refs.infiniteScrollRect->SetScroll(true);
}

void ScrollerFocus::OnEndDrag(const PointerEvent&) {
    _canFocus = true;
    // A strip let go at rest may report no further change, so the check is also made here.
    OnValueChanged();
}

void ScrollerFocus::OnValueChanged() {
    if (!_canFocus || _refs.scrollView->velocity.Length() > kSettlingSpeed) return;
    _refs.scrollView->StopMovement();
    const Node* item = NearestItem();
    if (!item) return;

    _focusedItemButton = item->Get<Button>();
    _focusedItemButton->interactable = true;
    tween::AnchoredX(_refs.scrollView->Content(), -item->LocalPosition().x, kGlideTime);
    // Cleared so that the value changes caused by the glide don't start another one.
    _canFocus = false;
    _refs.infiniteScrollRect->SetScroll(false);
}

Node* ScrollerFocus::NearestItem() const {
    const Node& content = _refs.scrollView->Content();
    Node* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < content.ChildCount(); ++i) {
        Node& item = content.Child(i);
        if (!item.IsActive()) continue;
        const float distance = std::abs(content.anchoredPosition.x + item.LocalPosition().x);
        // The items lie in order, so the distance falls and then rises, and the first rise ends
        // the search. With the content at -250 and items at 0, 200 and 400, the distances are 250,
        // 50 and 150, and the second item wins.
        if (distance > least) break;
        least = distance;
        nearest = &item;
    }
    return nearest;
}

void ScrollItemScale::OnLateFrame() {
    const float left = _refs.leftBorder->WorldPosition().x;
    // Runs from 0 at the left border to 1 at the right. With a factor of 0.7 the scale is 1.7 in
    // the middle, 1.35 a quarter of the way along, and 1 at the borders and beyond.
    const float along = Clamp01((GetNode().WorldPosition().x - left) / (_refs.rightBorder->WorldPosition().x - left));
    GetNode().SetScale(1 + _refs.scaleFactor * (1 - 2 * std::abs(along - 0.5F)));
}

}  // namespace orvenda
