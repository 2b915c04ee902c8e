// Badges: where the list scrolls by itself.
#include <algorithm>

#include "engine/ui/scroll_view.hpp"
#include "tournaments/badges/badge_row.hpp"
#include "tournaments/badges/badges.hpp"

namespace orvenda {
namespace {

constexpr float kSnapsToTopAbove = 0.95F;
constexpr float kSnapTime = 0.2F;
constexpr float kFocusStep = 300;
constexpr float kFocusTime = 0.5F;
constexpr float kClaimFocusTime = 2;

}  // namespace

void BadgesEndDragHandler::OnEndDrag(const PointerEvent& event) {
    // The wheel drags with a pointer that stands still. Were it snapped back, a notch could never leave the top.
    if (event.position != event.pressPosition) OnEndDragEvent.Emit();
}

void Badges::OnEndDrag() const {
    if (_refs.scrollRect->NormalizedPosition() > kSnapsToTopAbove) ScrollTo(0, kSnapTime);
}

void Badges::SetFocusedRow(const std::string& badgeId) const {
    const size_t index = IndexOf(badgeId);
    if (index == _badgeRows.size()) return;
    // The row comes to stand second, but the last one third.
    const float rowsAbove = static_cast<float>(index) - (index + 1 == _badgeRows.size() ? 2.F : 1.F);
    ScrollTo(rowsAbove * kFocusStep, kFocusTime);
}

Routine Badges::FocusBadgeToClaim(const BadgeRow* row) const {
    const float y = (row->RectTransform().Height() + kRowGap) * static_cast<float>(IndexOf(row->Id()));
    const Action report = [this] { OnFocusBadgeToClaim.Emit(_refs.scrollRect->NormalizedPosition()); };
    co_await ScrollTo(y, kClaimFocusTime).OnUpdate(report);
}

Tween Badges::ScrollTo(float y, float time) const {
    Node& content = _refs.scrollRect->Content();
    const float end = std::max(content.Height() - _refs.scrollRect->GetNode().Height(), 0.F);
    _refs.scrollRect->StopMovement();
    tween::Kill(content);
    return tween::AnchoredY(content, std::clamp(y, 0.F, end), time);
}

}  // namespace orvenda
