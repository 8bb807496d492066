/*
 * Reads a gradient from its keys or from a bare list of colours, and blends between neighbouring
 * keys. Evaluation takes the first key at or after the time, so it relies on time order; reading
 * sorts the keys, but code that fills them itself must keep them sorted.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

#include "platform/content/Type.h"

void Gradient::ColorKey::Describe(Type<ColorKey>& type) {
    type.Field("color", &ColorKey::color).Field("time", &ColorKey::time);
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Field("colorKeys", &Gradient::colorKeys);
    type.ShortForm([](Gradient& gradient, const Node& node, Reader& reader) {
        if (!node.IsList()) return false;
        const auto colors = reader.Read<std::vector<Color>>(node);
        gradient.colorKeys.clear();
        for (size_t i = 0; i < colors.size(); ++i) {
            // Three colours stand at 0, 0.5 and 1. A lone one is put at 0, since the division
            // would be 0 / 0.
            const float time = colors.size() == 1 ? 0 : static_cast<float>(i) / (colors.size() - 1);
            gradient.colorKeys.push_back({colors[i], time});
        }
        return true;
    });
    type.AfterRead(
        [](Gradient& gradient) { std::ranges::stable_sort(gradient.colorKeys, {}, &ColorKey::time); });
}

Color Gradient::Evaluate(float time) const {
    if (colorKeys.empty()) return Color::White();
    const auto after = std::ranges::find_if(colorKeys, [&](const ColorKey& key) { return key.time >= time; });
    if (after == colorKeys.begin()) return after->color;
    if (after == colorKeys.end()) return colorKeys.back().color;
    const ColorKey& before = *std::prev(after);
    const float span = after->time - before.time;
    return span <= 0 ? after->color : Lerp(before.color, after->color, (time - before.time) / span);
}
