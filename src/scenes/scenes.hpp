#pragma once

namespace orvenda {

class Engine;

/// Registers the scenes of foundation/scene_flow/scene_names.hpp and builds the objects that last for the whole run.
/// Those are created in the first frame, so any of the scenes may be the first to load.
void RegisterScenes(Engine& engine);

}  // namespace orvenda
