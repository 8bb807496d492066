/*
 * Holds a colour as four floats, with conversion to and from hex text and arithmetic channel by
 * channel. Nothing here clamps except `ToHex`, so sums and differences may leave the range from 0
 * to 1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A colour as an artist gives it (sRGB), each channel from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "#RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares exactly: 0.25 written as hex comes back as 64/255, which is not equal.
    bool operator==(const Color&) const = default;
    // Alpha takes part too: adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};
