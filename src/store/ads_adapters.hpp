#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "platform/videos.hpp"

/// One adapter for each network of rewarded videos. They raise their callbacks on the main thread.
namespace orvenda {

enum class RewardedAdType : std::uint8_t { FreeChips, FastGame };

struct AdsCallbacks {
    Action onFreeChipsReward;
    Action onFastGameReward;
    Action onFailedToShow;
    Action onClose;

    void Reward(RewardedAdType type) const {
        type == RewardedAdType::FreeChips ? onFreeChipsReward() : onFastGameReward();
    }
};

class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;

    /// A video for that reward is ready to show.
    virtual bool IsAvailable(RewardedAdType type) const = 0;
    virtual void Show(RewardedAdType type) = 0;
};

/// Holds one video for each reward, and loads another as soon as that has been closed.
class AdmobAdsAdapter final : public Component, public IAdsAdapter {
public:
    void Initialize(AdsCallbacks callbacks);
    /// Loads the reward's video again unless it is loaded.
    void Load(RewardedAdType type);

    bool IsAvailable(RewardedAdType type) const override;
    void Show(RewardedAdType type) override;

private:
    void LoadAnew(RewardedAdType type);
    void OnAdEvent(RewardedAdType type, platform::RewardedAd::Event event);
    const std::unique_ptr<platform::RewardedAd>& Slot(RewardedAdType type) const;

    AdsCallbacks _callbacks;
    std::unique_ptr<platform::RewardedAd> _freeChips;
    std::unique_ptr<platform::RewardedAd> _fastGame;
};

/// Shows one placement for both rewards, and remembers which it was asked for.
class SecondAdsAdapter final : public Component, public IAdsAdapter {
public:
    void Initialize(AdsCallbacks callbacks);

    bool IsAvailable(RewardedAdType type) const override;
    void Show(RewardedAdType type) override;

private:
    void OnFinished(const std::string& placementId, platform::SecondAdsService::ShowResult result);

    AdsCallbacks _callbacks;
    std::optional<RewardedAdType> _shownFor;
};

}  // namespace orvenda
