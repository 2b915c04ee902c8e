/*
 * Moves one progress bar with tweens that share a single id, so each new phase can cancel the one
 * before. `StartLoading` resets the count and starts the creep, `Loaded` counts replies, and the
 * last one expected fills the bar and then emits true. The static calls go through `instance`, so
 * `OnCreate` must have run first.
 */
#include "lobby/login_loading.hpp"

#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/settings.hpp"

namespace orvenda {
namespace {

// The waits are tweens of this id too: they must outlast the login screen, and end when the bar is started again.
constexpr const char* kLoading = "loading";
constexpr float kCreepLimit = 0.9F;
constexpr float kFullBarTime = 0.5F;

}  // namespace

void LoginLoading::OnCreate() {
    instance = this;
    if (Settings::authType == Settings::AuthorizationType::None) GetNode().SetActive(false);
}

void LoginLoading::StartLoading(int loadCount) {
    LoginLoading& self = *instance;
    tween::Kill(kLoading);
    self.GetNode().SetActive(true);
    self._loaded = 0;
    self._loadCount = loadCount;
    self._refs.loadSlider->SetValue(0);
    OnLoadingCompleted.Emit(false);
    tween::Slide(*self._refs.loadSlider, kCreepLimit, self._refs.minLoadTime).Id(kLoading);
}

void LoginLoading::Loaded() {
    LoginLoading& self = *instance;
    // Only the exact count passes: of 2 expected, the second call fills the bar and a third does
    // nothing.
    if (++self._loaded != self._loadCount) return;
    tween::Kill(kLoading);
    tween::Slide(*self._refs.loadSlider, 1, self._refs.fastLoadTime).Id(kLoading);
    tween::Call(self, self._refs.fastLoadTime + kFullBarTime, [] { OnLoadingCompleted.Emit(true); }).Id(kLoading);
}

void LoginLoading::Stop(float delay) {
    LoginLoading& self = *instance;
    // Also cancels a completion still waiting, so the signal doesn't report true after a stop.
    tween::Kill(kLoading);
    self._refs.loadSlider->SetValue(0);
    tween::Call(self, delay, [&self] { self.GetNode().SetActive(false); }).Id(kLoading);
}

}  // namespace orvenda
