/*
 * Both video networks are imitated here by playing a titled video in the sandbox in place of an
 * advertisement. Each Show gives the sandbox a localised title and a callback, and the callback
 * turns the video's Ending into the events or the result that the network's listener expects. The
 * caller receives both services in one VideoNetworks. They share the Sandbox by reference, so it
 * has to outlive them.
 */
#include "localisation/text_table.hpp"
#include "platform/sandbox.hpp"
#include "store/simulated_services.hpp"

namespace orvenda {
namespace {

using platform::Sandbox;
using Ending = Sandbox::Video::Ending;

constexpr FixedText kFirstNetwork{"A video of the first network", "Видео от първата мрежа"};
constexpr FixedText kSecondNetwork{"A video of the second network", "Видео от втората мрежа"};

class SimulatedAd final : public platform::RewardedAd {
public:
    SimulatedAd(Sandbox& sandbox, Listener listener) : _sandbox(sandbox), _listener(std::move(listener)) {}

    void Load() override {
        // The flag is set before the event goes out, so a listener that asks IsLoaded, or calls
        // Show at once, finds the ad ready.
        _isLoaded = true;
        _listener(Event::Loaded);
    }

    bool IsLoaded() const override { return _isLoaded; }

    void Show() override {
        _isLoaded = false;
        _listener(Event::Opening);
        // The callback owns a copy of the listener, so it does not depend on this ad still
        // existing when the video ends. Finished sends UserEarnedReward and then Closed, Skipped
        // sends Closed alone, and Failed sends FailedToShow alone.
        _sandbox.Play({kFirstNetwork(), [listener = _listener](Ending ending) {
                           if (ending == Ending::Finished) listener(Event::UserEarnedReward);
                           listener(ending == Ending::Failed ? Event::FailedToShow : Event::Closed);
                       }});
    }

private:
    Sandbox& _sandbox;
    Listener _listener;
    bool _isLoaded = false;
};

class SimulatedAdmob final : public platform::AdmobService {
public:
    explicit SimulatedAdmob(Sandbox& sandbox) : _sandbox(sandbox) {}

    void Initialize() override {}
    std::unique_ptr<platform::RewardedAd> CreateRewardedAd(const std::string&,
                                                           platform::RewardedAd::Listener listener) override {
        return std::make_unique<SimulatedAd>(_sandbox, std::move(listener));
    }

private:
    Sandbox& _sandbox;
};

class SimulatedSecondNetwork final : public platform::SecondAdsService {
public:
    explicit SimulatedSecondNetwork(Sandbox& sandbox) : _sandbox(sandbox) {}

    void Initialize(const std::string&, bool, Listener listener) override { _listener = std::move(listener); }
    bool IsReady(const std::string&) const override { return true; }

    void Show(const std::string& placementId) override {
        // This callback holds `this` and reads `_listener` when the video ends, so the service
        // must live until then.
        _sandbox.Play(
            {kSecondNetwork(), [this, placementId](Ending ending) { _listener(placementId, ResultOf(ending)); }});
    }

private:
    static ShowResult ResultOf(Ending ending) {
        if (ending == Ending::Finished) return ShowResult::Finished;
        return ending == Ending::Skipped ? ShowResult::Skipped : ShowResult::Failed;
    }

    Sandbox& _sandbox;
    Listener _listener;
};

}  // namespace

std::unique_ptr<platform::VideoNetworks> MakeSimulatedVideos(Sandbox& sandbox) {
    return std::make_unique<platform::VideoNetworks>(platform::VideoNetworks{
        std::make_unique<SimulatedAdmob>(sandbox), std::make_unique<SimulatedSecondNetwork>(sandbox)});
}

}  // namespace orvenda
