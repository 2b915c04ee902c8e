/*
 * Stands in for both ad networks where no video can be had: requests to the first fail through its
 * listener, while the second stays silent.
 */
#include "platform/videos.hpp"

namespace orvenda::platform {
namespace {

class UnavailableAd final : public RewardedAd {
public:
    explicit UnavailableAd(Listener listener) : _listener(std::move(listener)) {}

    // Reports before it returns, on the caller's thread, so the listener must cope with being
    // called inside `Load`.
    void Load() override { _listener(Event::FailedToLoad); }
    bool IsLoaded() const override { return false; }
    void Show() override { _listener(Event::FailedToShow); }

private:
    Listener _listener;
};

class UnavailableAdmob final : public AdmobService {
public:
    void Initialize() override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&, RewardedAd::Listener listener) override {
        return std::make_unique<UnavailableAd>(std::move(listener));
    }
};

class UnavailableSecondNetwork final : public SecondAdsService {
public:
    // Drops the listener, so a later `Show` gives no `ShowResult`, not even `Failed`.
    void Initialize(const std::string&, bool, Listener) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&) override {}
};

}  // namespace

std::unique_ptr<VideoNetworks> MakeUnavailableVideos() {
    return std::make_unique<VideoNetworks>(
        VideoNetworks{std::make_unique<UnavailableAdmob>(), std::make_unique<UnavailableSecondNetwork>()});
}

}  // namespace orvenda::platform
