#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/signal.hpp"

namespace orvenda {

/// Makes its node's box something that a `Trigger` of the same layer notices.
class Collider : public Component {
public:
    explicit Collider(int layer) : _layer(layer) {}

private:
    friend class Trigger;
    void OnEnable() override;
    void OnDisable() override;
    int _layer;
};

/// A zone, its node's box, that tells when a running `Collider` of its layer comes into it or goes out. It looks once a
/// fixed step.
class Trigger : public Component {
public:
    explicit Trigger(int layer) : _layer(layer) {}

    Signal<Node*> onEnter;
    Signal<Node*> onExit;

private:
    void OnFixedStep() override;
    void OnDisable() override { _touching.clear(); }

    int _layer;
    std::vector<Handle<Collider>> _touching;
};

}  // namespace orvenda
