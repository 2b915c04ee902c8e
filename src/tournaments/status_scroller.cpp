/*
 * Moves a strip of game slots until one rests in the centre. The centre trigger reports each slot
 * that comes in, and `_lastEntered` remembers it. Outside a drag the slot is focused at once;
 * during one, `OnEndDrag` does it. `Focus` slides the strip with a tween, which `Halt` ends before
 * anything else moves it.
 */
#include "tournaments/status_scroller.hpp"

#include <algorithm>

#include "engine/trigger.hpp"
#include "engine/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tournaments/item_status.hpp"

namespace orvenda {
namespace {

constexpr float kFocusTime = 0.2F;
/// Every slot is built, so a wild count from the server must not be taken at its word.
constexpr int kMostSlots = 1000;

}  // namespace

void Status_Scroller::OnCreate() {
    instance = this;
    _refs.scrollrect->onValueChanged.Connect(*this, [this](float) { OnScrollerMove(); });
    _refs.center->onEnter.Connect(*this, [this](Node* slot) { OnSlotEnter(*slot->Get<Item_Status>()); });
    _refs.center->onExit.Connect(*this, [](Node* slot) { slot->Get<Item_Status>()->Set_Button(false); });
}

Routine Status_Scroller::Init(std::vector<std::string> points, int gamesCount) {
    const int count = std::clamp(gamesCount, 0, kMostSlots);
    Halt();
    _points = std::move(points);
    _refs.inf_scroller->SetCount(count);
    _drag = true;
    // With 3 scores and 10 games this is row 3; with all 10 played it is row 9.
    const Handle<Item_Status> next =
        dynamic_cast<Item_Status*>(_refs.inf_scroller->RowAt(std::min(PlayedCount(), count - 1)));
    // Noted here so that a drag which brings no other slot to the centre still has one to return
    // to.
    _lastEntered = next;
    if (!next) co_return;

    co_await EndOfFrame{};
    Focus(*next);
    OnScrollerMove();
}

void Status_Scroller::OnScrollerMove() const {
    OnScroll.Emit(_refs.center->GetNode().WorldPosition());
}

void Status_Scroller::Halt() const {
    tween::Kill(_refs.scrollrect->Content());
    _refs.scrollrect->StopMovement();
}

void Status_Scroller::Focus(Item_Status& slot) const {
    Node& content = _refs.scrollrect->Content();
    // The slot's distance from the scroll view's pivot: a slot 120 to the right moves the content
    // 120 to the left.
    const float offset = _refs.scrollrect->GetNode().WorldToLocal(slot.GetNode().WorldPosition()).x;
    Halt();
    tween::AnchoredX(content, content.anchoredPosition.x - offset, kFocusTime).OnComplete([this, &slot] {
        _refs.scrollrect->StopMovement();
        slot.Set_Button(true);
        OnScrollerMove();  // The screen may have been growing meanwhile.
    });
}

void Status_Scroller::OnSlotEnter(Item_Status& slot) {
    _lastEntered = &slot;
    // The second test keeps a slot from restarting its own snap when it enters again.
    if (_drag || _lastFocused == &slot) return;
    _lastFocused = &slot;
    Focus(slot);
    slot.Set_Button(true);
}

void Status_Scroller::OnBeginDrag(const PointerEvent&) {
    Halt();
    // Lets the same slot take focus again after this drag.
    _lastFocused = nullptr;
    _drag = true;
}

void Status_Scroller::OnEndDrag(const PointerEvent&) {
    _drag = false;
    if (!_lastEntered) return;
    Focus(*_lastEntered);
    _lastEntered->Set_Button(true);
}

}  // namespace orvenda
