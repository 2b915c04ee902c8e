/*
 * Puts two networks of rewarded videos behind one interface, which says whether a video is ready
 * and shows it. Initialize stores the callbacks and has to come before any other call. What a
 * network reports is posted to the main thread, and there turned into a reward, a failure or a
 * close.
 */
#include "store/ads_adapters.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/engine.hpp"
#include "engine/main_thread.hpp"
#include "foundation/build_settings.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

using Event = platform::RewardedAd::Event;
using ShowResult = platform::SecondAdsService::ShowResult;

constexpr const char* kPlacementId = "rewardedVideo";
constexpr bool kTestMode = false;

}  // namespace

void AdmobAdsAdapter::Initialize(AdsCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    Platform().videos->admob->Initialize();
    // Both slots start loading at once, so either reward may be ready by the time it is asked for.
    LoadAnew(RewardedAdType::FreeChips);
    LoadAnew(RewardedAdType::FastGame);
}

void AdmobAdsAdapter::Load(RewardedAdType type) {
    if (!IsAvailable(type)) LoadAnew(type);
}

bool AdmobAdsAdapter::IsAvailable(RewardedAdType type) const {
    return Slot(type) && Slot(type)->IsLoaded();
}

void AdmobAdsAdapter::Show(RewardedAdType type) {
    // An empty slot is passed over without any callback, so callers ask IsAvailable first.
    if (Slot(type)) Slot(type)->Show();
}

const std::unique_ptr<platform::RewardedAd>& AdmobAdsAdapter::Slot(RewardedAdType type) const {
    return type == RewardedAdType::FreeChips ? _freeChips : _fastGame;
}

void AdmobAdsAdapter::LoadAnew(RewardedAdType type) {
    // The posted job may run after the component is gone. It therefore holds a handle, which it
    // tests first, and not a bare pointer.
    const auto onEvent = [self = Handle{this}, type](Event event) {
        MainThread::Post([self, type, event] {
            if (self) self->OnAdEvent(type, event);
        });
    };
    auto& ad = type == RewardedAdType::FreeChips ? _freeChips : _fastGame;
    // Both rewards use the same ad unit; the captured type alone tells their events apart. The
    // assignment also destroys the slot's former ad.
    ad = Platform().videos->admob->CreateRewardedAd(CurrentBuild().admobRewardedUnitId, onEvent);
    ad->Load();
}

void AdmobAdsAdapter::OnAdEvent(RewardedAdType type, Event event) {
    if (event == Event::FailedToShow) _callbacks.onFailedToShow();
    if (event == Event::UserEarnedReward) _callbacks.Reward(type);
    if (event == Event::Closed) {
        log::Error(
            fmt::format("{} HandleRewardedAdClosed", type == RewardedAdType::FreeChips ? "FreeChips" : "FastGame"));
        _callbacks.onClose();
        // A rewarded ad can be shown only once, so the slot is refilled after each close.
        LoadAnew(type);
    }
}

void SecondAdsAdapter::Initialize(AdsCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    const auto onFinished = [self = Handle{this}](const std::string& placementId, ShowResult result) {
        // The id is copied into the job, since the network's string need not outlive its callback.
        MainThread::Post([self, placementId, result] {
            if (self) self->OnFinished(placementId, result);
        });
    };
    Platform().videos->second->Initialize(CurrentBuild().secondAdsGameId, kTestMode, onFinished);
}

bool SecondAdsAdapter::IsAvailable(RewardedAdType) const {
    // The reward does not matter here, as both share the one placement.
    return Platform().videos->second->IsReady(kPlacementId);
}

void SecondAdsAdapter::Show(RewardedAdType type) {
    // The result names only the placement, so the reward has to be noted before the video starts.
    _shownFor = type;
    Platform().videos->second->Show(kPlacementId);
}

void SecondAdsAdapter::OnFinished(const std::string& placementId, ShowResult result) {
    constexpr std::array kResultNames{"Failed", "Skipped", "Finished"};
    // The result serves as an index, so the names have to keep the enumeration's order; at()
    // throws on a value past the last.
    log::Error(fmt::format("{} {}", placementId, kResultNames.at(static_cast<std::size_t>(result))));

    // Taken and cleared in one step, so a second result for the same showing finds nothing and
    // pays no reward.
    const std::optional<RewardedAdType> shownFor = std::exchange(_shownFor, std::nullopt);
    if (result == ShowResult::Failed) _callbacks.onFailedToShow();
    if (result == ShowResult::Skipped) _callbacks.onClose();
    if (result == ShowResult::Finished && shownFor) _callbacks.Reward(*shownFor);
}

}  // namespace orvenda
