#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// The two networks of rewarded videos. They are called on the main thread, and may report on any.
namespace orvenda::platform {

/// One video of AdMob, which is loaded once and shown once.
class RewardedAd {
public:
    enum class Event : std::uint8_t { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed };
    using Listener = std::function<void(Event)>;

    virtual ~RewardedAd() = default;

    /// With a default request: no targeting and no extras.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdmobService {
public:
    virtual ~AdmobService() = default;

    virtual void Initialize() = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) = 0;
};

/// The second network, which keeps its placements loaded by itself.
class SecondAdsService {
public:
    enum class ShowResult : std::uint8_t { Failed, Skipped, Finished };
    /// Told how each video that was shown has ended.
    using Listener = std::function<void(std::string placementId, ShowResult)>;

    virtual ~SecondAdsService() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

struct VideoNetworks {
    std::unique_ptr<AdmobService> admob;
    std::unique_ptr<SecondAdsService> second;
};

/// The networks of a desktop, where no video is ever ready.
std::unique_ptr<VideoNetworks> MakeUnavailableVideos();

}  // namespace orvenda::platform
