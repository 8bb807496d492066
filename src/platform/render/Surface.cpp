/*
 * Flattens a material, and then the property blocks laid over it, into the values for one drawing.
 */
#include "platform/render/Surface.h"

#include "platform/core/Time.h"

Surface Surface::Of(Ref<Material> material) {
    Surface surface;
    if (!material) return surface;
    surface.blend = material->blend;
    surface.unlit = material->unlit;
    surface.doubleSided = material->doubleSided;
    surface.Override(*material);
    // Comes after the override, which may replace the whole transform. Whole textures of sliding
    // make no difference, so only the fraction is added: 1.5 becomes 0.5.
    surface.textureTransform += Vec4(0, 0, glm::fract(material->scroll * Time::Now()));
    return surface;
}

void Surface::Override(const MaterialPropertyBlock& block) {
    // Walks the values that are set instead of asking for each known name, since a getter's
    // default would wipe out what the material gave.
    for (const auto& [name, value] : block.properties) {
        if (name == "_Color") color = block.GetColor(name);
        if (name == "_MainTex") texture = block.GetTexture(name);
        if (name == "_MainTex_ST") textureTransform = block.GetVector(name);
        if (name == "_EmissionMap") emissionMap = block.GetTexture(name);
        if (name == "_EmissionColor") emission = block.GetColor(name);
        if (name == "_OutlineWidth") outlineWidth = block.GetFloat(name);
        if (name == "_OutlineColor") outlineColor = block.GetColor(name);
        if (name == "_Dissolve") dissolve = block.GetFloat(name);
        if (name == "_WobbleX") wobble.x = block.GetFloat(name);
        if (name == "_WobbleZ") wobble.y = block.GetFloat(name);
    }
}
