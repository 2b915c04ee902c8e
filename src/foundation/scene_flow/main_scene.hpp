#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Image;

/// Fades the main scene in from black.
class MainScene : public Component {
public:
    struct Refs {
        Ref<Image> blackImage;
    };

    explicit MainScene(Refs refs) : _refs{refs} {}

private:
    void OnCreate() override;
    void OnStart() override;

    Refs _refs;
};

}  // namespace orvenda
