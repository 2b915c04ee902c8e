/*
 * Undoes a `Transform` and finds the upright box around a transformed rectangle.
 */
#include "engine/geometry.hpp"

namespace orvenda {

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    // Zero, subnormal, infinite and not-a-number determinants all end here, ahead of the division.
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Transform inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    // Absolute values give the farthest reach of a corner, so turned or mirrored axes work too.
    const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                     std::abs(right.y * half.x) + std::abs(up.y * half.y)};
    const Vec2 centre = (*this)(rect.Centre());
    return {centre - reach, centre + reach};
}

}  // namespace orvenda
