/*
 * While enabled, colliders stand in a list kept per run, and a trigger compares that list with its
 * own record of touching colliders at each fixed step. It brings the record up to date first and
 * then raises its signals, exits before entries.
 */
#include "engine/trigger.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/run_state.hpp"

namespace orvenda {
namespace {

struct RunningColliders {
    std::vector<Collider*> all;
};

}  // namespace

void Collider::OnEnable() {
    PerRun<RunningColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    std::erase(PerRun<RunningColliders>().all, this);
}

void Trigger::OnFixedStep() {
    const Rect zone = GetNode().CanvasBounds();
    const auto touches = [&](const Collider* collider) {
        return collider && collider->IsRunning() && collider->_layer == _layer &&
               collider->GetNode().CanvasBounds().Overlaps(zone);
    };

    std::vector<Node*> left, entered;
    std::erase_if(_touching, [&](const Handle<Collider>& collider) {
        if (touches(collider.Get())) return false;
        // A collider that no longer exists has no node to report, so it is dropped without
        // `onExit`.
        if (collider) left.push_back(&collider->GetNode());
        return true;
    });
    for (Collider* collider : PerRun<RunningColliders>().all) {
        if (!touches(collider) || std::find(_touching.begin(), _touching.end(), collider) != _touching.end()) continue;
        _touching.emplace_back(collider);
        entered.push_back(&collider->GetNode());
    }
    // Raised after both loops, as a handler may enable or disable colliders and so change the list
    // being walked.
    for (Node* node : left) onExit.Emit(node);
    for (Node* node : entered) onEnter.Emit(node);
}

}  // namespace orvenda
