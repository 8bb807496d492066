/*
 * Converts colours to and from hexadecimal text.
 */
#include "platform/core/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/Maths.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five digits get width 2 here and then fail the length check.
    const size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i < text.size() / width; ++i) {
        const char* digits = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "#1G0000" is refused.
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        // Both widths span 0 to 1: "3" is 3/15 and "33" is 51/255, both 0.2.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Without the clamp, 1.5 would come out as three digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
