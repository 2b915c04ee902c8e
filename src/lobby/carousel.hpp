#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/pointer.hpp"
#include "engine/tween.hpp"

namespace orvenda {

class ScrollView;
class Trigger;

/// One tile of a `Carousel`, on the node that is brought to the centre.
class CarouselItem : public Component {
public:
    /// Only the centred tile takes taps; the others let them through to the carousel.
    virtual void Enable_Button(bool b) = 0;
    /// May come again while it has the focus.
    virtual void OnFocused() = 0;
    /// A tile that settles in the centre again hears this just before `OnFocused`.
    virtual void OnFocusLost() {}
    /// Every frame: how far it is from the centre, and the radius within which it is decorated, in world units.
    virtual void Update_Distance(float d, float max_d) = 0;
};

/// A row of tiles that is dragged or tapped left and right, and settles with one of them in the centre. It sits on its
/// scroll view's node. The rooms and the tournaments each derive their own.
class Carousel : public Component, public DragHandler, public ClickHandler {
public:
    struct Setup {
        Ref<ScrollView> scrollrect;  ///< Its content has its anchors and pivot in the middle.
        Ref<Node> center;            ///< At the scroll view's pivot.
        Ref<Trigger> centerTrigger;  ///< Each tile's `Collider` that enters it makes a sound.
        float speed = 500;           ///< A released strip snaps once it is this slow, in units a second.
        float backDistance = 0.7F;   ///< How far a drag must pull a tile off the centre to reach the next one.
        float distance = 4;          ///< The radius within which tiles are decorated. Both in world units.
    };

    /// The tile that is centred.
    int SelectedIndex() const { return _lastSelectedIndex; }
    /// Jumps to the last tile and glides back across all of them to the first.
    void Scroll_All();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Moves by one tile, towards the side that was tapped.
    void OnPointerClick(const PointerEvent& event) override;

protected:
    explicit Carousel(const Setup& setup) : _setup{setup} {}

    /// An override calls these first.
    void OnCreate() override;
    void OnEnable() override { _firstSound = true; }

    /// Replaces the tiles, which are in order from left to right and must live until the next call.
    void SetItems(std::vector<CarouselItem*> items);
    /// The tiles before this one can't be centred.
    void SetFirstScrollable(int index) { _firstScrollable = index; }
    /// Slides a tile to the centre and gives it the focus. One that is not there is ignored.
    void CenterOn(int index);
    /// Centres the nearest tile, or its neighbour if the last drag was heading there.
    void Snap();

private:
    void OnFrame() override;
    Routine Demonstrate();

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsScrollable(int index) const { return index >= _firstScrollable && index < Count(); }
    CarouselItem& Item(int index) const { return *_items.at(static_cast<size_t>(index)); }
    float OffsetOf(int index) const;
    Vec2 SnapTarget(int index) const;
    void Halt();
    void UnfocusAll() const;
    void Focus(int index) const;

    Setup _setup;
    std::vector<CarouselItem*> _items;
    int _firstScrollable = 0;
    int _lastSelectedIndex = 0;
    bool _drag = false;
    bool _ready = false;  ///< Released, and waiting to be slow enough.
    float _startDragX = 0;
    float _endDragX = 0;
    bool _firstSound = true;
    RoutineHandle _demonstration;
};

}  // namespace orvenda
