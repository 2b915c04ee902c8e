#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Painter;

/// A component that covers its node's rectangle, to be seen or to be touched.
class Surface : public Component {
public:
    /// The pointer stops here, and its events go to the nearest node at or above this one that handles them.
    bool raycastTarget = false;

    /// Draws into `rect`, the node's rectangle in its local space.
    virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) {}
};

/// An invisible touch area.
class Hit_Zone : public Surface {
public:
    Hit_Zone() { raycastTarget = true; }
};

/// Something drawn, with a tint. It lets the pointer through unless `raycastTarget` is set, whatever its alpha.
class Graphic : public Surface {
public:
    Color color;
};

}  // namespace orvenda
