/*
 * Moves the strip by drag, tap or demonstration, and calls Halt before each new movement so that
 * two never compete. A released drag sets `_ready`; OnFrame then waits for the strip to slow down
 * and calls Snap, which picks a tile for CenterOn. A snap or a tap moves the focus as the slide
 * begins, while the demonstration gives it only at the end.
 */
#include "lobby/carousel.hpp"

#include "engine/node.hpp"
#include "engine/trigger.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/audio/sound_manager.hpp"

namespace orvenda {
namespace {

constexpr const char* kScrollTween = "scroll_tween";
constexpr float kSnapTime = 0.3F;
constexpr float kDemonstrationDelay = 0.6F;
constexpr float kGlideTime = 1.5F;
constexpr float kGlideRest = 0.4F;

}  // namespace

void Carousel::OnCreate() {
    _setup.centerTrigger->onEnter.Connect(*this, [this](Node*) {
        // The first entry after OnEnable is silent: the exchange returns true once and clears the
        // flag.
        if (!std::exchange(_firstSound, false)) SoundManager::instance->PlaySingle(sfx::kSlideShort);
    });
}

void Carousel::SetItems(std::vector<CarouselItem*> items) {
    // The demonstration looks tiles up by index after its waits, so it must not run on into a new
    // list.
    _demonstration.Stop();
    _items = std::move(items);
    _lastSelectedIndex = 0;
}

void Carousel::OnFrame() {
    if (_ready && std::abs(_setup.scrollrect->velocity.x) <= _setup.speed) Snap();
    for (int i = _firstScrollable; i < Count(); ++i) Item(i).Update_Distance(std::abs(OffsetOf(i)), _setup.distance);
}

/// How far a tile lies to the right of the centre.
float Carousel::OffsetOf(int index) const {
    return Item(index).GetNode().WorldPosition().x - _setup.center->WorldPosition().x;
}

// The content position that puts a tile in the centre: the tile's offset from the content,
// negated, in the view's own units. A tile 300 to the right of the content's pivot gives x = -300.
Vec2 Carousel::SnapTarget(int index) const {
    const Node& view = _setup.scrollrect->GetNode();
    return view.WorldToLocal(_setup.scrollrect->Content().WorldPosition()) -
           view.WorldToLocal(Item(index).GetNode().WorldPosition());
}

/// Ends whatever is moving the strip.
void Carousel::Halt() {
    _demonstration.Stop();
    tween::Kill(_setup.scrollrect->Content());
    _setup.scrollrect->StopMovement();
    // With `_ready` left set, OnFrame would snap again on every slow frame.
    _drag = _ready = false;
}

void Carousel::UnfocusAll() const {
    for (CarouselItem* item : _items) {
        item->Enable_Button(false);
        item->OnFocusLost();
    }
}

void Carousel::Focus(int index) const {
    UnfocusAll();
    Item(index).Enable_Button(true);
    Item(index).OnFocused();
}

void Carousel::CenterOn(int index) {
    Halt();
    if (!IsScrollable(index)) return;
    tween::AnchoredPosition(_setup.scrollrect->Content(), SnapTarget(index), kSnapTime).Id(kScrollTween);
    Focus(index);
    _lastSelectedIndex = index;
}

void Carousel::Snap() {
    // If no tile can be centred, this index fails the check below, and CenterOn merely halts the
    // strip.
    int chosen = _firstScrollable;
    for (int i = chosen + 1; i < Count(); ++i) {
        if (std::abs(OffsetOf(i)) < std::abs(OffsetOf(chosen))) chosen = i;
    }
    if (IsScrollable(chosen)) {
        const float offset = OffsetOf(chosen);
        // With a `backDistance` of 0.7, a strip dragged to the right whose nearest tile lies 0.9
        // right of the centre goes on to the tile before it; at 0.5 the nearest one stays chosen.
        // The next line mirrors this for a drag to the left.
        if (_startDragX < _endDragX && offset > _setup.backDistance && IsScrollable(chosen - 1)) --chosen;
        if (_startDragX > _endDragX && offset < -_setup.backDistance && IsScrollable(chosen + 1)) ++chosen;
    }
    CenterOn(chosen);
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    Halt();
    _startDragX = _setup.scrollrect->Content().WorldPosition().x;
    _drag = true;
}

void Carousel::OnEndDrag(const PointerEvent&) {
    _endDragX = _setup.scrollrect->Content().WorldPosition().x;
    _drag = false;
    _ready = true;
}

void Carousel::OnPointerClick(const PointerEvent& event) {
    // Ignores a tap during a drag, before the snap that follows it, while the strip still has
    // velocity, or during the demonstration.
    if (_drag || _ready || _setup.scrollrect->velocity != Vec2{} || _demonstration.IsRunning()) return;
    const float side = event.WorldPressPosition().x - _setup.center->WorldPosition().x;
    const int goal = _lastSelectedIndex + (side < 0 ? -1 : 1);
    if (side == 0 || !IsScrollable(goal)) return;

    Halt();
    tween::AnchoredPosition(_setup.scrollrect->Content(), SnapTarget(goal), kSnapTime).OnComplete([this, goal] {
        _setup.scrollrect->StopMovement();
        _lastSelectedIndex = goal;
    });
    Focus(goal);
}

void Carousel::Scroll_All() {
    Halt();
    // Without this check an empty list would make the demonstration ask for tile -1, and `at`
    // would throw.
    if (IsScrollable(_firstScrollable)) _demonstration = StartRoutine(Demonstrate());
}

Routine Carousel::Demonstrate() {
    Node& strip = _setup.scrollrect->Content();
    UnfocusAll();
    strip.anchoredPosition = SnapTarget(Count() - 1);
    co_await Seconds{kDemonstrationDelay};

    const int goal = _firstScrollable;
    co_await tween::AnchoredPosition(strip, SnapTarget(goal), kGlideTime).Ease(ease::InOutCubic).Id(kScrollTween);
    co_await Seconds{kGlideRest};
    Focus(goal);
    _lastSelectedIndex = goal;
}

}  // namespace orvenda
