#pragma once

#include <array>
#include <string>
#include <vector>

#include "lobby/carousel.hpp"

namespace orvenda {

class Item_Effect;

/// The carousel of the six rooms. The very first time it shows them all; afterwards it opens on the room that suits the
/// player's level.
class scroller final : public Carousel {
public:
    enum Room : int { kTraining, kFast, kMicro, kBig, kProfessional, kBonus, kRoomCount };

    struct Refs {
        Carousel::Setup carousel;
        std::array<Item_Effect*, kRoomCount> item_effect{};
    };

    explicit scroller(const Refs& refs) : Carousel{refs.carousel}, _tiles{refs.item_effect} {}

    static inline Handle<scroller> instance;

    /// Locks exactly the rooms named. Training can't be locked, and other names are ignored.
    static void Lock(const std::vector<std::string>& names);
    static void SetTrainingActive(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    std::array<Item_Effect*, kRoomCount> _tiles;
};

}  // namespace orvenda
