#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace orvenda {

inline constexpr float kRadiansPerDegree = 3.14159265358979F / 180;

/// A point or a size. The canvas has y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X newX, Y newY) : x(static_cast<float>(newX)), y(static_cast<float>(newY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The unit vector `degrees` clockwise from straight up.
inline Vec2 Heading(float degrees) {
    return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
}

/// `value` held to 0..1; not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Runs from 0 up to `length` and back again as `value` grows.
inline float PingPong(float value, float length) {
    return length > 0 ? length - std::abs(std::fmod(std::abs(value), 2 * length) - length) : 0;
}

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at a fraction of each side; (0, 0) is `min`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Takes points from one space to another: the images of the two axes and of the origin.
struct Transform {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.right), Direction(inner.up), (*this)(inner.origin)};
    }
    constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }
    /// The way back. A space scaled to nothing has none: every point then goes to the origin.
    Transform Inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// The half of the plane in which `Dot(normal, point) >= offset`.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;

    constexpr float Distance(Vec2 point) const { return Dot(normal, point) - offset; }
    /// All that lies to the left of the way from `from` to `to`.
    static constexpr HalfPlane LeftOf(Vec2 from, Vec2 to) {
        const Vec2 normal{from.y - to.y, to.x - from.x};
        return {normal, Dot(normal, from)};
    }
};

/// Red, green, blue and straight alpha from 0 to 1; white unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace orvenda
