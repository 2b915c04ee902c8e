/*
 * Fills the engine's Survivors node straight away, while the four scenes are only registered here,
 * each as a builder function under its name.
 */
#include "scenes/scenes.hpp"

#include "engine/engine.hpp"
#include "engine/scenes.hpp"
#include "foundation/build_settings.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "scenes/diagnostics/overlay.hpp"
#include "scenes/lasting_objects.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/start_up_scenes.hpp"

namespace orvenda {

void RegisterScenes(Engine& engine) {
    Scenes& scenes = engine.GetScenes();
    BuildLastingObjects(scenes.Survivors());
    BuildDiagnosticsOverlay(scenes.Survivors());
    // Outside dev mode the console's nodes don't exist at all, so nothing else may count on
    // finding them.
    if (CurrentBuild().devMode) BuildDebugConsole(scenes.Survivors());
    scenes.Register(scene::kSplash, BuildSplashScene);
    scenes.Register(scene::kLanguage, BuildLanguageScene);
    scenes.Register(scene::kLoading, BuildLoadingScene);
    scenes.Register(scene::kMain, BuildMainScene);
}

}  // namespace orvenda
