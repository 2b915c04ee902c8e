/*
 * Shows a long list with few rows, by handing those that leave the view to items that enter it.
 * `InSight` turns the scroll position into a span of items; `Arrange` frees the slots outside it
 * and calls `Show` for items without a row. `_shown` holds the last span, so that an unmoved view
 * costs little, and `SetCount` clears it to force a reload. Slots are kept for reuse and not
 * removed.
 */
#include "engine/ui/recycling_list.hpp"

#include <algorithm>

#include "engine/ui/scroll_view.hpp"

namespace orvenda {

void RecyclingList::OnCreate() {
    // The view may move after this list's own turn in the frame.
    _setup.scrollView->onValueChanged.Connect(*this, [this](float) { Arrange(); });
}

void RecyclingList::SetCount(int count) {
    const bool shrinks = count < _count;
    _count = std::max(count, 0);

    ScrollView& view = *_setup.scrollView;
    Node& content = view.Content();
    // There is one gap fewer than rows. No items give `-spacing`, which the next line raises to 0.
    const float rows = static_cast<float>(_count) * (_setup.rowLength + _setup.spacing) - _setup.spacing;
    const float length = std::max(rows, 0.0F) + 2 * _setup.padding;
    content.sizeDelta += OnAxis(view.GetAxis(), length - Along(view.GetAxis(), content.Size()));
    // Shorter content may leave the view beyond its end; setting the position again clamps it.
    if (shrinks) view.SetNormalizedPosition(view.NormalizedPosition());

    for (Slot& slot : _slots) slot.index.reset();
    _shown.reset();
    Arrange();
}

ListRow* RecyclingList::RowAt(int index) const {
    const auto slot = std::ranges::find(_slots, std::optional{index}, &Slot::index);
    return slot == _slots.end() ? nullptr : slot->row.Get();
}

RecyclingList::Span RecyclingList::InSight() const {
    if (_setup.keepsAllRows) return {0, _count};
    const ScrollView& view = *_setup.scrollView;
    const Axis axis = view.GetAxis();
    const float viewLength = Along(axis, view.GetNode().Size());
    const float range = std::max(Along(axis, view.Content().Size()) - viewLength, 0.0F);
    // A vertical view stands at 1 at the top, where the items begin.
    const float share = axis == Axis::Vertical ? 1 - view.NormalizedPosition() : view.NormalizedPosition();
    const float start = share * range - _setup.padding;
    const auto itemAt = [this](float distance) {
        const float item = distance / std::max(_setup.rowLength + _setup.spacing, 1.0F);
        // Capped before the cast, since a float too large for `int` has no defined result.
        return item > 0 ? static_cast<int>(std::min(item, static_cast<float>(_count))) : 0;
    };
    // With rows of 100, a spacing of 10 and a view of 280, a start of 250 gives items 2 up to 5,
    // if there are that many.
    return {itemAt(start), std::min(itemAt(start + viewLength) + 1, _count)};
}

void RecyclingList::Arrange() {
    const Span span = InSight();
    if (_shown == span) return;
    _shown = span;
    for (Slot& slot : _slots) {
        // An empty index compares less than any number, so spare slots just stay spare.
        if (slot.index < span.begin || slot.index >= span.end) slot.index.reset();
    }
    // A row's reloading may set another count, and so leave nothing to do here.
    for (int index = span.begin; index < span.end && _shown == span; ++index) {
        if (!RowAt(index)) Show(index);
    }
    // Only now, so that a row freed above and reused by `Show` is not switched off and on.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i].index) _slots[i].row->GetNode().SetActive(false);
    }
}

RecyclingList::Slot& RecyclingList::SpareSlot() {
    const auto spare = std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.index; });
    if (spare != _slots.end()) return *spare;
    ListRow& row = Instantiate(_setup.row, _setup.scrollView->Content());
    return _slots.emplace_back(Slot{.row = &row});
}

void RecyclingList::Show(int index) {
    Slot& slot = SpareSlot();
    slot.index = index;
    ListRow& row = *slot.row;

    const float length = _setup.rowLength;
    // With a padding of 20, a length of 100 and a spacing of 10, item 2 has its middle at 20 + 220
    // + 50 = 290.
    const float middle = _setup.padding + static_cast<float>(index) * (length + _setup.spacing) + length / 2;
    using namespace anchor;
    row.GetNode().Place(_setup.scrollView->GetAxis() == Axis::Vertical
                            ? Placement{kTopLeft, kTopRight, kCentre, {0, -middle}, {0, length}}
                            : Placement{kBottomLeft, kTopLeft, kCentre, {middle, 0}, {length, 0}});
    row.GetNode().SetActive(true);
    // Comes last, as a reload may call `SetCount` and grow `_slots`, after which `slot` may no
    // longer be valid.
    Guarded([&] { row.Reload(index); });
}

}  // namespace orvenda
