#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/placement.hpp"

namespace orvenda {

class Canvas;
class CanvasGroup;
class Mask;
class Surface;

/// A named rectangle in a scene's tree. It owns its children, of which the later lie on top, and its components.
///
/// Its place and pose are plain fields: every frame draws what they hold. Three spaces matter. A node's *local* space
/// has the origin at its pivot. *Canvas* space has it in the middle of the window. *World* space is canvas space in
/// world units, of which the window's 1080 canvas units make 10.
class Node final : public Tracked, public Placement {
public:
    explicit Node(std::string nodeName, const Placement& placement = place::Fill());
    ~Node() override;

    std::string name;
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees about z, anticlockwise.
    float turn = 0;      ///< Degrees about y, drawn as foreshortening; past 90 the node is seen mirrored.

    // The tree.

    /// A new last child, which fills this node unless it is placed.
    Node& AddChild(std::string childName, const Placement& placement = place::Fill());
    Node* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, keeping its placement fields.
    void SetParent(Node& parent);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const;
    /// The descendant at a path of names such as "Row/Icon", or null.
    Node* Find(std::string_view path) const;
    /// The names from the scene down to this node.
    std::string Path() const;
    bool IsWithin(const Node& ancestor) const;

    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Life.

    /// An inactive node and all below it are not drawn, take no input, get no frames and lose their routines.
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Destroys the node with all below it at the end of the frame.
    void Destroy();
    /// Keeps a top-level node when its scene is unloaded.
    void SurviveSceneLoads() { _survives = true; }
    /// How many nodes exist.
    static int LiveCount();

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>{component});
        return *component;
    }
    template <class T>
    T& Add(typename T::Refs&& refs) {
        return Add<T, typename T::Refs>(std::move(refs));
    }
    template <class T>
    T& Add(typename T::Setup&& setup) {
        return Add<T, typename T::Setup>(std::move(setup));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The first `T` on this node or below it, active or not, or null.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    /// The nearest `T` on this node or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Calls `visit` for this node and all below it, parents first.
    void Visit(const std::function<void(Node&)>& visit);

    // Geometry.

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }
    void SetScale(float uniform) { scale = {uniform, uniform}; }
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The rectangle in local space.
    Rect LocalRect() const;
    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot in world space.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 WorldToLocal(Vec2 world) const;
    /// From local to canvas space.
    Transform ToCanvas() const;
    /// The upright box around the rectangle in canvas space.
    Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }
    /// Runs the layout of this node's components now instead of at the end of the frame.
    void Arrange();

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class ViewList;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 PivotWithin(const Rect& parent) const;
    Transform PoseWithin(const Rect& parent) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // The components that every frame's walk of the tree asks for.
    std::vector<Surface*> _surfaces;
    Canvas* _canvas = nullptr;
    CanvasGroup* _group = nullptr;
    Mask* _mask = nullptr;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    bool _survives = false;
};

/// Makes one more copy of something under `parent`: a builder that a scene hands to a component.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// Creates and enables the components added since the last call. Scenes, `Instantiate` and every frame call it.
void CreateNewComponents();

/// Builds a copy whole, then creates and enables its components.
template <class T>
T& Instantiate(const Template<T>& original, Node& parent) {
    T& copy = original(parent);
    CreateNewComponents();
    return copy;
}

}  // namespace orvenda
