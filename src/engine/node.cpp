/*
 * Keeps the tree: a parent owns its children, and `_parent` leads back up. Activity is cached per
 * node and spreads downwards when a switch or a parent changes, after which `Lifecycle` enables or
 * disables the components affected. New components are enrolled there rather than run on the spot,
 * and `Destroy` only queues the node.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas.hpp"
#include "engine/graphic.hpp"
#include "engine/lifecycle.hpp"
#include "engine/run_state.hpp"

namespace orvenda {
namespace {

int liveNodes = 0;

// Without a match the old value stays; a later match replaces it.
template <class T>
void Remember(T*& place, Component* component) {
    if (auto* match = dynamic_cast<T*>(component)) place = match;
}

}  // namespace

Node::Node(std::string nodeName, const Placement& placement) : Placement(placement), name(std::move(nodeName)) {
    ++liveNodes;
}

Node::~Node() {
    // The node and then all its components drop out of their handles before the first component is
    // deleted, so a destructor can't reach a sibling through one.
    Expire();
    for (const auto& component : _components) component->StopAllRoutines();
    for (const auto& component : _components) component->Expire();
    --liveNodes;
}

Node& Node::AddChild(std::string childName, const Placement& placement) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName), placement));
    child._parent = this;
    // There are no components yet, so no hook is due.
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

void Node::SetParent(Node& parent) {
    // A root has no parent to be taken from, and a node put under itself would form a loop cut off
    // from the tree.
    if (!_parent || parent.IsWithin(*this)) throw std::logic_error{Path() + " can't be put under " + parent.Path()};
    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    RefreshActivity();
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range{Path() + " has no child " + std::to_string(index)};
    return *_children[static_cast<size_t>(index)];
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        // For "a/b", an "a" without a "b" is passed over and the next "a" is tried.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The root is left out of longer paths: under root R, node B in A gives "A/B".
    return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Of A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
}

void Node::Destroy() {
    // Queued once, however often it is called.
    if (!std::exchange(_doomed, true)) PerRun<Lifecycle>().Doom(*this);
}

int Node::LiveCount() {
    return liveNodes;
}

void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    // By index, as `visit` may add children, which then get their turn.
    for (int i = 0; i < ChildCount(); ++i) Child(i).Visit(visit);
}

void Node::Arrange() {
    for (const auto& component : _components) {
        if (component->IsEnabled()) component->Arrange();
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* added = _components.emplace_back(std::move(component)).get();
    added->_node = this;
    if (auto* surface = dynamic_cast<Surface*>(added)) _surfaces.push_back(surface);
    Remember(_canvas, added);
    Remember(_group, added);
    Remember(_mask, added);
    PerRun<Lifecycle>().Enrol(*added);
}

std::unique_ptr<Node> Node::Detach() {
    if (!_parent) return nullptr;
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the node.
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

// The whole branch takes its new state before any hook runs, since a hook may look at the branch or change it.
void Node::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    SpreadActivity(affected);
    // Routines of the whole branch stop before the first `OnDisable`.
    if (!_activeInHierarchy) {
        for (const auto& component : affected) component->StopAllRoutines();
    }
    for (const auto& component : affected) PerRun<Lifecycle>().Refresh(*component);
}

void Node::SpreadActivity(std::vector<Handle<Component>>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // Children depend only on their own switch and this state, so an unchanged node ends the walk.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

}  // namespace orvenda
