/*
 * Sets up the room carousel, chooses where it opens and lets other code lock rooms or show the
 * training room. Tiles are stored in `Room` order, so a room's value is also its carousel index.
 */
#include "lobby/scroller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "foundation/account.hpp"
#include "lobby/item_effect.hpp"
#include "platform/preferences.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

constexpr const char* kFirstScrollKey = "first_scroll";
constexpr int kBigRoomLevel = 20;
constexpr int kProfessionalRoomLevel = 50;

// Levels up to 19 give the micro room, 20 to 49 the big one, and 50 upwards the professional one.
scroller::Room RoomForLevel(int level) {
    if (level < kBigRoomLevel) return scroller::kMicro;
    return level < kProfessionalRoomLevel ? scroller::kBig : scroller::kProfessional;
}

}  // namespace

void scroller::OnCreate() {
    Carousel::OnCreate();
    // Must precede `SetTrainingActive`, which works through `instance`.
    instance = this;
    SetItems({_tiles.begin(), _tiles.end()});
    SetTrainingActive(false);
}

void scroller::OnEnable() {
    Carousel::OnEnable();
    Snap();
}

void scroller::OnStart() {
    platform::Preferences& preferences = *Platform().preferences;
    // Only the key's presence counts; the text stored under it is never read here.
    if (preferences.HasKey(kFirstScrollKey)) {
        CenterOn(RoomForLevel(Account::level));
    } else {
        Scroll_All();
        preferences.SetString(kFirstScrollKey, "init");
    }
}

void scroller::Lock(const std::vector<std::string>& names) {
    const auto lock = [&names](Room room, std::string_view name) {
        // Rooms that are not named are unlocked by the same call, so each list replaces the one
        // before.
        instance->_tiles.at(room)->Lock(std::ranges::count(names, name) > 0);
    };
    lock(kFast, "fast");
    lock(kMicro, "micro");
    lock(kBig, "big");
    lock(kProfessional, "professional");
    lock(kBonus, "bonus");
}

void scroller::SetTrainingActive(bool value) {
    scroller& self = *instance;
    self._tiles[kTraining]->GetNode().SetActive(value);
    // The limit moves before the snap below, so that the carousel settles with training already
    // excluded.
    self.SetFirstScrollable(value ? kTraining : kFast);
    // The player has outgrown the very room that is in the centre.
    if (!value && self.IsRunning() && self.SelectedIndex() == kTraining) self.Snap();
}

}  // namespace orvenda
