/*
 * Works out a node's rectangle and pose from its placement fields on every call, keeping no
 * result. Sizes come down the tree through ParentRect, which gives a node without a parent the
 * canvas centred on the origin, while ToCanvas multiplies poses up to the root. Scale and rotation
 * shape the pose, never the rectangle.
 */
#include "engine/camera.hpp"
#include "engine/node.hpp"

namespace orvenda {

Vec2 Node::Size() const {
    return LocalRect().Size();
}

Rect Node::LocalRect() const {
    // Equal anchors multiply the parent's size by zero, which spares the walk up the tree.
    return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Vec2 Node::LocalPosition() const {
    return PivotWithin(ParentRect());
}

void Node::SetLocalPosition(Vec2 position) {
    // PivotWithin solved for anchoredPosition.
    anchoredPosition = position - ParentRect().At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::WorldPosition() const {
    return Camera::CanvasToWorld(ToCanvas().origin);
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position * Camera::kUnitsPerWorldUnit);
}

Vec2 Node::WorldToLocal(Vec2 world) const {
    return ToCanvas().Inverse()(world * Camera::kUnitsPerWorldUnit);
}

Transform Node::ToCanvas() const {
    const Transform pose = PoseWithin(ParentRect());
    return _parent ? _parent->ToCanvas() * pose : pose;
}

Rect Node::ParentRect() const {
    if (_parent) return _parent->LocalRect();
    return {Camera::CanvasSize() / -2, Camera::CanvasSize() / 2};
}

Rect Node::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // With size (100, 40) and pivot (0.5, 0) this spans (-50, 0) to (50, 40).
    return {-size * pivot, size - size * pivot};
}

Vec2 Node::PivotWithin(const Rect& parent) const {
    return parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Transform Node::PoseWithin(const Rect& parent) const {
    Transform pose{{scale.x, 0}, {0, scale.y}, PivotWithin(parent)};
    if (rotation != 0) {
        const Vec2 up = Heading(-rotation);
        pose.right = Vec2{up.y, -up.x} * scale.x;
        pose.up = up * scale.y;
    }
    // A turn of 60 halves the width; 180 negates it.
    if (turn != 0) pose.right = pose.right * std::cos(turn * kRadiansPerDegree);
    return pose;
}

}  // namespace orvenda
