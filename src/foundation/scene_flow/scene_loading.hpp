#pragma once

#include <memory>

#include "engine/component.hpp"

namespace orvenda {

class Slider;
struct SceneLoad;

/// The loading scene: brings in the main scene behind a progress bar, and then unloads itself.
class SceneLoading : public Component {
public:
    struct Refs {
        Ref<Slider> slider;
    };

    explicit SceneLoading(Refs refs) : _refs{refs} {}

private:
    void OnStart() override;
    void OnFrame() override;
    Routine LoadMainScene();

    Refs _refs;
    std::shared_ptr<const SceneLoad> _async;
};

}  // namespace orvenda
