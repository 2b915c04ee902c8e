/*
 * Shares the load handle between a routine that waits for it and the frame update that shows its
 * progress.
 */
#include "foundation/scene_flow/scene_loading.hpp"

#include "engine/scenes.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/scene_flow/scene_names.hpp"

namespace orvenda {

void SceneLoading::OnStart() {
    StartRoutine(LoadMainScene());
}

void SceneLoading::OnFrame() {
    if (_async) _refs.slider->SetValue(_async->progress);
}

Routine SceneLoading::LoadMainScene() {
    // Taken before the load, since another scene may be the active one by the time of the unload.
    const std::string loader = Scenes::Current().ActiveName();
    _async = Scenes::Current().LoadAdditiveAsync(scene::kMain);
    while (!_async->isDone) co_await NextFrame();
    Scenes::Current().Unload(loader);
}

}  // namespace orvenda
