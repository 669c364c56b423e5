/*
 * Provides the small value types for positions, sizes, boxes, scaling and colors. Points and sizes
 * combine into Rect, and Transform maps both points and boxes between coordinate systems. Nearly
 * everything is constexpr and returns a new value, so operations can be chained without changing
 * their operands.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace sudoku {

// Lets the constructors below take any mix of integers and floats, even in braces, where a plain
// float parameter would reject a non-constant int as narrowing.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Design units: the origin is bottom left, y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Arithmetic auto x, Arithmetic auto y)
        : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // Compares the floats exactly, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto width, Arithmetic auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    /// The middle of a box of this size, from its own corner.
    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height)
        : Rect(Point(x, y), Size(width, height)) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Point center() const { return origin() + size().center(); }
    // A negative extent counts as empty too, which is what intersection yields for boxes that lie
    // apart.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }

    // Takes the larger of the lower edges and the smaller of the upper ones. Boxes spanning 0 to
    // 10 and 15 to 25 give x = 15 and width -5, so check isEmpty before using the result. Boxes
    // that merely touch give an extent of 0.
    constexpr Rect intersection(const Rect& other) const {
        const Point low(std::max(x, other.x), std::max(y, other.y));
        return {low, Size(std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A scale followed by a shift; nothing in the game rotates or mirrors.
struct Transform {
    Point scale{1, 1};
    Point shift;

    constexpr Point apply(Point p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
    // The shift moves the origin but must not affect the size. Scales have to be positive, or the
    // width and height would turn negative.
    constexpr Rect apply(const Rect& r) const {
        return {apply(r.origin()), Size(r.width * scale.x, r.height * scale.y)};
    }
    // Reverses apply by removing the shift before dividing. Neither scale may be 0.
    constexpr Point undo(Point p) const { return {(p.x - shift.x) / scale.x, (p.y - shift.y) / scale.y}; }

    /// This transform applied after `inner`.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift is itself scaled by the outer transform. With outer scale 2 and shift
        // 10, and inner scale 3 and shift 5, the result has scale 6 and shift 20: 1 becomes 26
        // either way.
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.shift)};
    }

    constexpr bool operator==(const Transform&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Expects 0 to 255; the cast keeps the low eight bits, so 256 would become 0.
    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace sudoku
