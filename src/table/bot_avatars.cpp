/*
 * Gives each seat a look and keeps its index in the preferences under a key made from the seat's
 * position. A stored index is taken over if it is in range; otherwise one is drawn from the looks
 * that are not busy. Whatever is handed out counts as busy until `ResetAvatars`.
 */
#include "table/bot_avatars.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "net/table_events.hpp"
#include "platform/preferences.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

// Has to lie beyond the last look, since `GetAvatar` knows a missing choice only by the range
// check.
constexpr int kNone = 5000;

std::string KeyOf(int userPosition) {
    return "avatar" + std::to_string(userPosition);
}

}  // namespace

const BotAvatars::Look& BotAvatars::GetAvatar(int userPosition, bool fromLastSession) {
    BotAvatars& pool = *instance;
    platform::Preferences& preferences = *Platform().preferences;
    const std::string key = KeyOf(userPosition);
    int index = fromLastSession && preferences.HasKey(key) ? preferences.GetInt(key) : kNone;
    if (index < 0 || index >= std::ssize(pool._looks)) index = pool.Draw();
    pool._busyAvatars.push_back(index);
    preferences.SetInt(key, index);
    return pool._looks[index];
}

int BotAvatars::Draw() const {
    const int count = static_cast<int>(_looks.size());
    std::vector<int> free;
    for (int index = 0; index < count; ++index) {
        if (std::ranges::find(_busyAvatars, index) == _busyAvatars.end()) free.push_back(index);
    }
    // The random number picks a place in `free`, not a look: of 3 looks with 1 busy, `free` is {0,
    // 2}, and place 1 means look 2.
    return free.empty() ? Random::Int(0, count) : free[Random::Int(0, static_cast<int>(free.size()))];
}

void BotAvatars::ResetAvatars() {
    instance->_busyAvatars.clear();
}

void BotAvatars::RescueOldAvatars() {
    for (int position = 0; position < kSeatCount; ++position) Platform().preferences->SetInt(KeyOf(position), kNone);
}

}  // namespace orvenda
