#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "store/ads_adapters.hpp"

namespace orvenda {

class JsonNode;

/// Shows a rewarded video from the first network that has one, in the order that the game configuration gives, and
/// reports a video that was watched to the server, which grants the reward.
class AdsManager final : public Singleton<AdsManager> {
public:
    struct Refs {
        Ref<AdmobAdsAdapter> admobAdapter;
        Ref<SecondAdsAdapter> secondAdapter;
    };

    explicit AdsManager(Refs refs) : Singleton{false}, _refs{refs} {}

    /// The waiting screen covers the lobby until the video has ended. Without a video the no-video pop-up opens.
    void ShowFreeChips() const;
    void ShowFastGame() const;
    /// Has AdMob load that video again, unless it is loaded.
    void LoadFreeChips() const { _refs.admobAdapter->Load(RewardedAdType::FreeChips); }
    void LoadFastGame() const { _refs.admobAdapter->Load(RewardedAdType::FastGame); }

private:
    void OnStart() override;
    void OnGameConfig(const JsonNode& json);
    void Show(RewardedAdType type) const;

    Refs _refs;
    std::map<std::string, IAdsAdapter*> _adapters;  ///< By the networks' names in the configuration.
    std::vector<std::string> _order;
};

}  // namespace orvenda
