/*
 * Chooses which network shows a rewarded video, and reacts to how it ends. OnStart gives both
 * adapters the same four callbacks and sets a first order, which the game's configuration may
 * replace. Show walks that order, and the callbacks report a reward to the server or tell the
 * player there is no video.
 */
#include "store/ads_manager.hpp"

#include <algorithm>

#include "foundation/build_settings.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "store/fast_game_popup.hpp"
#include "store/no_ads_popup.hpp"

namespace orvenda {
namespace {

constexpr const char* kAdmobName = "admob";

// Takes down the waiting screen that Show puts up. The other callbacks end here too, so no outcome
// leaves it standing.
void OnClose() {
    PopUps::SetWaitingScreen(false, 0, false);
}

void SayNoVideo() {
    FastGamePopup::instance->Hide();
    NoAdsPopup::instance->Show();
}

void OnFreeChipsReward() {
    log::Error("Ads : OnFreeChipsReward");
    FrontEndManager::instance->post_videoViewed();
    OnClose();
}

void OnFastGamesReward() {
    FrontEndManager::instance->post_fastGameVideoViewed();
    OnClose();
}

void OnFailedToShow() {
    SayNoVideo();
    OnClose();
}

}  // namespace

void AdsManager::OnStart() {
    FrontEndManager::onGameConfig.Connect(*this, &AdsManager::OnGameConfig);
    const AdsCallbacks callbacks{OnFreeChipsReward, OnFastGamesReward, OnFailedToShow, OnClose};
    _refs.admobAdapter->Initialize(callbacks);
    _refs.secondAdapter->Initialize(callbacks);

    const std::string& secondName = CurrentBuild().secondAdsName;
    _adapters = {{kAdmobName, _refs.admobAdapter}, {secondName, _refs.secondAdapter}};
    _order = {kAdmobName, secondName};
}

void AdsManager::OnGameConfig(const JsonNode& json) {
    const JsonNode names = json["videoAddsData"];
    const bool isListOfNames = names.IsArray() && std::ranges::all_of(names.Elements(), &JsonNode::IsString);
    // A value of the wrong form leaves the order as it was. An absent one does not return here and
    // goes on to clear it.
    if (names.HasValue() && !isListOfNames) return;

    _order.clear();
    for (const JsonNode& name : names.Elements()) {
        // Keeps only names that have an adapter, which the lookup with at() in Show relies on: an
        // unknown name followed by "admob" leaves just "admob".
        if (_adapters.contains(name.String())) _order.push_back(name.String());
    }
}

void AdsManager::ShowFreeChips() const {
    Show(RewardedAdType::FreeChips);
}

void AdsManager::ShowFastGame() const {
    for (const std::string& name : _order) log::Error("adapterNameS " + name);
    Show(RewardedAdType::FastGame);
}

void AdsManager::Show(RewardedAdType type) const {
    for (const std::string& name : _order) {
        if (type == RewardedAdType::FreeChips) log::Error("adapterName 98 " + name);
        IAdsAdapter& adapter = *_adapters.at(name);
        if (!adapter.IsAvailable(type)) continue;
        // Raised before the video starts, so that a callback finds it there to remove.
        PopUps::SetWaitingScreen(true, 0, false);
        adapter.Show(type);
        return;
    }
    // Reached when the order is empty or no adapter in it has a video. The waiting screen has not
    // been raised then.
    SayNoVideo();
}

}  // namespace orvenda
