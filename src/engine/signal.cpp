/*
 * Keeps callbacks in shared slots, each tied to its owner by a handle that is empty once the
 * subscription has ended. `Raise` walks a copy of the list but reads the same slots, so that an
 * ending counts even in the middle of a round. `Add` and the disconnects sweep out the emptied
 * slots.
 */
#include "engine/signal.hpp"

#include <algorithm>

namespace orvenda {
namespace {

int liveSlots = 0;

}  // namespace

struct SignalBase::Slot {
    Slot(const Tracked& slotOwner, Call slotCall) : owner(&slotOwner), call(std::move(slotCall)) { ++liveSlots; }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { --liveSlots; }

    Handle<const Tracked> owner;  ///< Empty once the subscription has ended.
    Call call;
};

SignalBase::~SignalBase() {
    DisconnectAll();
}

void SignalBase::Disconnect(const Tracked& owner) {
    for (const auto& slot : _slots) {
        if (slot->owner == &owner) slot->owner = nullptr;
    }
    DropEnded();
}

void SignalBase::DisconnectAll() {
    // Emptied before they are dropped, since a running `Raise` may still hold these slots in its
    // copy.
    for (const auto& slot : _slots) slot->owner = nullptr;
    DropEnded();
}

bool SignalBase::HasListeners() const {
    // Slots whose owner has gone may still be in the list, so its size would not do.
    return std::ranges::any_of(_slots, [](const auto& slot) { return static_cast<bool>(slot->owner); });
}

int SignalBase::LiveCount() {
    return liveSlots;
}

void SignalBase::Add(const Tracked& owner, Call call) {
    DropEnded();
    _slots.push_back(std::make_shared<Slot>(owner, std::move(call)));
}

void SignalBase::Raise(void* arguments) const {
    // A copy, since a callback may change the list or destroy the signal.
    const std::vector<std::shared_ptr<Slot>> slots = _slots;
    for (const auto& slot : slots) {
        if (slot->owner) Guarded([&] { slot->call(arguments); });
    }
}

void SignalBase::DropEnded() {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
}

}  // namespace orvenda
