#pragma once

#include "platform/render/Material.h"

/// A material and the property blocks over it, worked out for one drawing.
struct Surface {
    /// The default surface for none.
    static Surface Of(Ref<Material> material);
    void Override(const MaterialPropertyBlock& block);

    Color color = Color::White();
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    bool castsShadow = true;
    Ref<Texture2D> texture;
    /// Scale, then offset.
    Vec4 textureTransform{1, 1, 0, 0};
    Ref<Texture2D> emissionMap;
    /// If not given, white with an emission map and black without.
    std::optional<Color> emission;
    float outlineWidth = 0;
    Color outlineColor = Color::White();
    float dissolve = 0;
    Vec2 wobble;

    bool operator==(const Surface&) const = default;
};
