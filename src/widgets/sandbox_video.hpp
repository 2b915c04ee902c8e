#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Slider;
class Text;

/// Plays the simulated networks' videos. One finishes by itself after a few seconds, unless the player ends it.
class SandboxVideo final : public Component {
public:
    struct Control {
        Ref<Button> button;
        Ref<Text> label;
    };

    struct Refs {
        Ref<Node> screen;  ///< Active while a video plays; not this component's own node.
        Ref<Text> mark;    ///< Says that this is a simulation.
        Ref<Text> title;
        Ref<Slider> progress;
        Control finish, skip, fail;
    };

    explicit SandboxVideo(Refs refs) : _refs(refs) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Refs _refs;
    float _played = 0;
};

}  // namespace orvenda
