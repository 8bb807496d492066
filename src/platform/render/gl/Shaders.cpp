/*
 * Holds the shader texts for lit meshes, depth alone, flat meshes and the sky, each as a vertex
 * and a fragment part. `Program` puts the version line and the feature defines in front, so the
 * texts must not have a version of their own, and their `#ifdef` branches are chosen at compile
 * time. The attribute locations must agree with the layouts that `Device` sets up.
 */
#include "platform/render/gl/Shaders.h"

// Light adds up in linear colour, for which the square of a colour stands: it is close to the true curve and
// much cheaper without a graphics card. For the same reason the sun and the ambient light are worked out per
// vertex. Every shader gives its colour already multiplied by its alpha.

namespace Shaders {

// Dividing the normal by the squared scale before `model` applies the scale keeps it upright on
// stretched meshes: at scale 2, 1 / 4 * 2 gives 1 / 2. Full `glow` or `unlit` makes `albedo` 0, so
// the paint shows as it is. Shadows fade out at the map's border: 0.48 from the middle has full
// shadow, 0.49 half, 0.5 none. A lamp with 0.1 in `lampPlaces.w` reaches 10 units and gives a
// quarter of its light at 5. For uv heights from 0 to 1, a `dissolve` of 0 discards nothing and 1
// everything. Blended texels are divided by their alpha because the last line multiplies by it
// again.
const ShaderSource Lit = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;
layout(location = 5) in mat4 model;
layout(location = 9) in vec4 tint;

uniform mat4 worldToClip, worldToShadow;
uniform vec4 hazePlane, textureTransform, outlineColor;
uniform vec3 toSun, sunColor, ambientSky, ambientGround;
uniform vec2 wobble;
uniform float unlit, outline, shadowOffset;

centroid out vec4 shadeAndAlpha, sunAndHaze;
out vec3 shadowPoint, worldPoint, worldNormal, albedo;
out vec2 texturePoint, shapePoint;

void main() {
    // The upper half tilts, like the surface of a liquid.
    vec3 local = position;
    local.y += step(0.0, local.y) * dot(wobble, local.xz);

    mat3 axes = mat3(model);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    worldNormal = normalize(axes * (normal / max(squaredScale, 1e-10)));
    vec4 world = model * vec4(local, 1.0) + vec4(worldNormal * outline, 0.0);
    gl_Position = worldToClip * world;

    vec4 paint = outline > 0.0 ? outlineColor : color * tint;
    vec3 linear = paint.rgb * paint.rgb;
    albedo = linear * (1.0 - clamp(glow + unlit, 0.0, 1.0));
    vec3 ambient = mix(ambientGround, ambientSky, worldNormal.y * 0.5 + 0.5);
    shadeAndAlpha = vec4(albedo * ambient + linear - albedo, paint.a);
    sunAndHaze = vec4(albedo * sunColor * clamp(dot(worldNormal, toSun) * 1.2, 0.0, 1.0), dot(hazePlane, world));

    shadowPoint = (worldToShadow * (world + vec4(worldNormal * shadowOffset, 0.0))).xyz;
    worldPoint = world.xyz;
    shapePoint = uv;
    texturePoint = uv * textureTransform.xy + textureTransform.zw;
}
)",
                          R"(
centroid in vec4 shadeAndAlpha, sunAndHaze;
in vec3 shadowPoint, worldPoint, worldNormal, albedo;
in vec2 texturePoint, shapePoint;

uniform sampler2D mainTexture, emissionMap;
uniform highp sampler2DShadow shadowMap;
uniform vec4 lampPlaces[4], lampCones[4], lampColors[4];
uniform vec3 hazeColor, emission;
uniform float dissolve, shadowTexel, blended, covering;

out vec4 result;

float Sunlight() {
#if defined(SOFT_SHADOWS)
    vec3 a = vec3(1.2, 0.4, 0.0) * shadowTexel;
    vec3 b = vec3(-0.4, 1.2, 0.0) * shadowTexel;
    float lit = (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                 texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b)) * 0.25;
#elif defined(SHADOWED)
    float lit = texture(shadowMap, shadowPoint);
#else
    float lit = 1.0;
#endif
    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    return clamp(max(lit, (max(fromMiddle.x, fromMiddle.y) - 0.48) * 50.0), 0.0, 1.0);
}

vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - worldPoint;
        float away = max(length(toLamp), 1e-4);
        toLamp /= away;
        float reach = max(1.0 - away * lampPlaces[i].w, 0.0);
        float cone = clamp((dot(-toLamp, lampCones[i].xyz) - lampCones[i].w) * lampColors[i].w, 0.0, 1.0);
        sum += lampColors[i].rgb * reach * reach * cone * max(dot(worldNormal, toLamp) * 0.8 + 0.2, 0.0);
    }
    return sum;
}

void main() {
#ifdef DISSOLVING
    vec3 waves = sin(worldPoint * 17.0 + sin(worldPoint.yzx * 11.0) * 2.0);
    if ((1.0 - shapePoint.y) * 0.8 + 0.1 + dot(waves, vec3(0.033)) < dissolve) discard;
#endif
    vec3 light = shadeAndAlpha.rgb + sunAndHaze.rgb * Sunlight();
#ifdef LAMPS
    light += albedo * Lamplight();
#endif
    vec3 shown = sqrt(max(light, 0.0));
    float alpha = shadeAndAlpha.a;
#ifdef TEXTURED
    // On a solid surface, the clear parts of a texture leave the colour as it is.
    vec4 texel = texture(mainTexture, texturePoint);
    shown *= mix(texel.rgb + 1.0 - texel.a, texel.rgb / max(texel.a, 1e-3), blended);
    alpha *= mix(1.0, texel.a, blended);
#endif
#ifdef EMISSION_MAP
    shown = max(shown, texture(emissionMap, texturePoint).rgb * emission);
#else
    shown += emission;
#endif
    shown = mix(min(shown, 1.0), hazeColor, clamp(sunAndHaze.w, 0.0, 1.0));
    result = vec4(shown, covering) * alpha;
}
)"};

// Uses locations 0 and 5 just as `Lit` does, so the same mesh layouts serve both. The fragment
// part is empty because depth is written without it, and no colour comes out.
const ShaderSource Depth = {R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat4 model;
uniform mat4 worldToClip;

void main() { gl_Position = worldToClip * (model * vec4(position, 1.0)); }
)",
                            "void main() {}"};

// `paint` is multiplied by its alpha at the start, and each later step scales all four channels
// alike, so it stays that way. In a distance field, coverage is one half on the edge and changes
// over about one pixel: with an edge of 0.5 and 0.1 per pixel, 0.45 gives 0, 0.5 gives 0.5 and
// 0.55 gives 1. The lower limit on `perPixel` avoids a division by zero where the field is even.
// `clipBox` holds the lowest and highest corners in the mesh's own coordinates, before
// `localToClip`, and its borders count as inside.
const ShaderSource Flat = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 localToClip;
uniform float covering;

out vec4 paint;
out vec2 texturePoint, localPoint;
out float shapeEdge;

void main() {
    gl_Position = localToClip * vec4(position, 1.0);
    paint = vec4(color.rgb, covering) * clamp(color.a, 0.0, 1.0);
    texturePoint = uv;
    localPoint = position.xy;
    shapeEdge = edge;
}
)",
                           R"(
in vec4 paint;
in vec2 texturePoint, localPoint;
in float shapeEdge;
uniform sampler2D mainTexture;
uniform vec4 clipBox;

out vec4 result;

void main() {
    result = paint;
#ifdef TEXTURED
    vec4 texel = texture(mainTexture, texturePoint, -0.5);
#if defined(DISTANCE_FIELD)
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-3);
    result *= clamp((texel.a - shapeEdge) / perPixel + 0.5, 0.0, 1.0);
#elif defined(SILHOUETTE)
    result *= texel.a;
#else
    result *= texel;
#endif
#endif
#ifdef CLIPPED
    vec2 inside = step(clipBox.xy, localPoint) * step(localPoint, clipBox.zw);
    result *= inside.x * inside.y;
#endif
}
)"};

// Corners 0, 1 and 2 lie at (-1, -1), (3, -1) and (-1, 3), so one triangle covers the whole view
// without a seam. With z equal to w it lies on the far plane. `height` is 0 at the middle of the
// view: all below has the `bottom` colour, 0.5 is an even mix and the upper border is `top`.
const ShaderSource Sky = {R"(
out float height;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    height = gl_Position.y;
}
)",
                          R"(
in float height;
uniform vec3 top, bottom;
out vec4 result;

void main() { result = vec4(mix(bottom, top, max(height, 0.0)), 1.0); }
)"};

}  // namespace Shaders
