#pragma once

#include "engine/node.hpp"

namespace orvenda {

/// Leaves the login screen with the sign-in button that suits this platform: Google's, not Apple's.
class CheckDeviceForLogin final : public Component {
public:
    struct Refs {
        Ref<Node> ios;
        Ref<Node> google;
    };

    explicit CheckDeviceForLogin(Refs refs) : _refs(refs) {}

private:
    void OnStart() override {
        _refs.ios->SetActive(false);
        _refs.google->SetActive(true);
    }

    Refs _refs;
};

}  // namespace orvenda
