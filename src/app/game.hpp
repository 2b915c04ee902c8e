#pragma once

#include <string_view>

#include "foundation/scene_flow/scene_names.hpp"

namespace orvenda {

class Engine;

/// Sets the game up in a new engine, whose next frame loads the first scene.
void StartGame(Engine& engine, std::string_view firstScene = scene::kSplash);

/// Has SIGINT and SIGTERM end `RunFrames`. A second one ends the process at once, for a shutdown that hangs.
void QuitOnSignals();

/// Runs frames in real time, sleeping between them, until the game quits or the window is closed.
void RunFrames(Engine& engine);

}  // namespace orvenda
