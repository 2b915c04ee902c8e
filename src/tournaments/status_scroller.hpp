#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/pointer.hpp"
#include "engine/signal.hpp"

namespace orvenda {

class Item_Status;
class RecyclingList;
class ScrollView;
class Trigger;

/// The strip of a tournament's games, on its scroll view's node. After every drag it snaps the last slot that came
/// into the centre zone to the centre, and only the slot in that zone can be played.
class Status_Scroller final : public Component, public DragHandler {
public:
    struct Refs {
        Ref<ScrollView> scrollrect;
        Ref<RecyclingList> inf_scroller;  ///< Of `Item_Status`, and keeps all its rows.
        Ref<Trigger> center;              ///< The centre zone, at the scroll view's pivot.
    };

    explicit Status_Scroller(const Refs& refs) : _refs{refs} {}

    static inline Handle<Status_Scroller> instance;

    /// The strip has moved. It carries the centre's world position.
    Signal<Vec2> OnScroll;
    /// The player asks for the next game.
    Signal<> OnGamePlay;

    /// Makes a slot for each game, and centres the next to be played, or else the last. `points` are the scores so far.
    Routine Init(std::vector<std::string> points, int gamesCount);
    void PlayTheGame() const { OnGamePlay.Emit(); }

    /// Also the index of the next game.
    int PlayedCount() const { return static_cast<int>(_points.size()); }
    /// The score of a game that has been played.
    const std::string& Get_Point(int index) const { return _points.at(static_cast<size_t>(index)); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnSlotEnter(Item_Status& slot);
    void OnScrollerMove() const;
    void Halt() const;
    void Focus(Item_Status& slot) const;

    Refs _refs;
    std::vector<std::string> _points;
    bool _drag = false;  ///< Also from `Init` until the first drag ends, so that the slots passing by take no focus.
    Handle<Item_Status> _lastFocused;
    Handle<Item_Status> _lastEntered;
};

}  // namespace orvenda
