#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Text;

/// Shows the questions of the simulated services, one after the other, and gives them the player's answers.
class SandboxDialog final : public Component {
public:
    struct Choice {
        Ref<Button> button;
        Ref<Text> label;
    };

    struct Refs {
        Ref<Node> dialog;  ///< Active while there is a question; not this component's own node.
        Ref<Text> mark;    ///< Says that this is a simulation.
        Ref<Text> title;
        Ref<Text> message;
        std::vector<Choice> choices;  ///< As many as a question can have outcomes.
    };

    explicit SandboxDialog(Refs refs) : _refs(std::move(refs)) {}

    /// The word that marks whatever the sandbox shows.
    static std::string Mark();

private:
    void OnCreate() override;
    void OnFrame() override;

    Refs _refs;
};

}  // namespace orvenda
