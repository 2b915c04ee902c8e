#pragma once

#include "engine/component.hpp"
#include "engine/signal.hpp"
#include "net/lobby_listener.hpp"

namespace orvenda {

class Slider;

/// The sign-in's progress bar, on the node that is hidden with it. It creeps while the player's data is on its way,
/// fills when that has come, and then tells the lobby to open. With a stored kind of sign-in it shows from the start.
class LoginLoading final : public Component {
public:
    struct Refs {
        Ref<Slider> loadSlider;
        float minLoadTime = 4;      ///< Seconds of creeping.
        float fastLoadTime = 0.5F;  ///< Seconds of filling.
    };

    explicit LoginLoading(Refs refs) : _refs{refs} {}

    static inline Handle<LoginLoading> instance;
    /// False when loading starts, true shortly after the bar has filled.
    static inline Signal<bool> OnLoadingCompleted;

    /// Starts anew, expecting `loadCount` calls of `Loaded`.
    static void StartLoading(int loadCount);
    static void Loaded();
    /// Empties the bar now and hides it after `delay` seconds.
    static void Stop(float delay);

private:
    struct ServerCalls final : LoginLoadingListener {
        void StartLoading(int loadCount) override { LoginLoading::StartLoading(loadCount); }
        void Stop(float delay) override { LoginLoading::Stop(delay); }
    };

    void OnCreate() override;

    Refs _refs;
    ServerCalls _serverCalls;
    int _loaded = 0;
    int _loadCount = 1;
};

}  // namespace orvenda
