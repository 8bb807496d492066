/*
 * Draws what one camera sees. The constructor gathers entries from the drawables, culls and sorts
 * the solids and picks the lights; DrawShadows may then fill a shadow map, and Draw renders
 * solids, sky and see-through things in that order. DrawShadows has to come before Draw, which
 * uses the map and view that it leaves behind; if it finds no shadowing sun, no solids in view or
 * no casters, Draw goes without shadows. The map is kept by address and must outlive Draw.
 */
#include "platform/render/gl/CameraPass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/Quality.h"

namespace {

/// With the default ambient light, a face towards a sun of intensity 1 shows about its own colour.
constexpr float SunStrength = 0.64f;
constexpr float LampStrength = 1.5f;
/// The part of a spot's cone, from its rim, over which it fades.
constexpr float SpotSoftness = 0.3f;
/// The slope of a liquid's surface for a wobble of 1, and the steepest that it gets.
constexpr float WobbleSlope = 2;
constexpr float MaxWobbleSlope = 0.7f;
/// How many shadow texels a surface is lifted by, so that it does not shade itself.
constexpr float ShadowLift = 1.6f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Squaring approximates the step from a display colour to linear light: 0.5 becomes 0.25.
Vec3 Linear(Color color) {
    return Rgb(color * color);
}

Device::Faces FacesOf(const Surface& surface) {
    return surface.doubleSided ? Device::Faces::Both : Device::Faces::Front;
}

// The first box is taken as it is, so the bounds do not stretch to the origin.
void Grow(std::optional<Bounds>& bounds, const Bounds& more) {
    bounds ? bounds->Encapsulate(more) : void(bounds = more);
}

}  // namespace

CameraPass::CameraPass(Device& device, Camera& camera)
    : device(device),
      camera(camera),
      worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      list(&camera) {
    Drawable::Running().ForEach([&](Drawable& drawable) {
        if (camera.cullingMask.Has(drawable.Owner()->layer))
            Guarded(&drawable, [&] { drawable.DrawInWorld(list); });
    });
    solids = Cull(list.solids, Frustum(worldToClip));
    // Near and small things first, so that what they hide, such as the ground, is never shaded.
    std::ranges::stable_sort(
        solids, {}, [](const Seen& seen) { return seen.distance + glm::length(seen.bounds.Extents()); });
    FindLights();
}

std::vector<CameraPass::Seen> CameraPass::Cull(const std::vector<DrawList::MeshEntry>& entries,
                                               const Frustum& frustum) const {
    const Vec3 eye = camera.Owner()->Position();
    std::vector<Seen> all;
    for (const DrawList::MeshEntry& entry : entries) {
        Seen* seen = nullptr;
        for (const MeshInstance& instance : entry.instances) {
            const Bounds bounds = entry.mesh->bounds.Transformed(instance.matrix);
            if (!frustum.Touches(bounds)) continue;
            // Made at the first visible instance, so an entry with none in view costs no draw. The
            // pointer holds while the instances are walked, because `all` grows only here, once
            // for an entry.
            if (!seen) seen = &all.emplace_back(Seen{&entry, {}, bounds, INFINITY});
            seen->instances.push_back(instance);
            seen->bounds.Encapsulate(bounds);
            // An entry sorts by its nearest visible instance, however far the others are.
            seen->distance = std::min(seen->distance, glm::distance(eye, bounds.center));
        }
    }
    return all;
}

void CameraPass::FindLights() {
    Light::Running().ForEach([&](Light& light) {
        if (light.type == LightType::Sun) {
            // Each sun replaces the one before it, so the last in the roster counts.
            sun = &light;
        } else if (light.intensity > 0 && light.range > 0) {
            // The range is above 0 here, which SetLighting relies on when it divides by it.
            lamps.emplace_back(&light);
        }
    });
    std::ranges::stable_sort(lamps, {}, [&](Ref<Light> lamp) {
        return glm::distance(lamp->Owner()->Position(), camera.Owner()->Position());
    });
    // The sort comes first so that this drops the farthest lamps. SetLighting's arrays have room
    // for no more than MaxLamps.
    if (lamps.size() > Shaders::MaxLamps) lamps.resize(Shaders::MaxLamps);
}

void CameraPass::DrawShadows(const Target& map) {
    if (!sun || !sun->shadows) return;
    std::optional<Bounds> seen;
    std::optional<Bounds> casters;
    for (const Seen& solid : solids) Grow(seen, solid.bounds);
    // Goes through the whole list and not the culled solids, since a thing behind the camera can
    // cast a shadow into view.
    for (const DrawList::MeshEntry& entry : list.solids) {
        if (!entry.surface.castsShadow) continue;
        for (const MeshInstance& instance : entry.instances)
            Grow(casters, entry.mesh->bounds.Transformed(instance.matrix));
    }
    if (!seen || !casters) return;
    shadowMap = &map;
    shadowView = ShadowView::Fit(camera, *sun, *seen, *casters, map.size.x);

    map.Bind();
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, and Draw switches it off for its later steps.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on steep faces, which together with the
    // lift in SetLighting keeps surfaces from shading themselves.
    glPolygonOffset(1.5f, 2);
    device.Use(Shaders::Depth).Set("worldToClip", shadowView.worldToClip);
    // Culls anew against the sun's view, which holds other things than the camera's.
    for (const Seen& caster : Cull(list.solids, Frustum(shadowView.worldToClip))) {
        const auto& [mesh, section, surface, all] = *caster.entry;
        if (surface.castsShadow && surface.dissolve <= 0)
            device.DrawMesh(*mesh, section, caster.instances, FacesOf(surface));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void CameraPass::Draw(const Target& target) {
    target.Bind();
    if (shadowMap) shadowMap->BindAsTexture(Program::ShadowMap);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Only depth is cleared. Without a sky, the target's earlier colour stays wherever nothing is
    // drawn.
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Seen& solid : solids) DrawLit(solid, false);

    // From here depth is tested but not written, so solids still hide see-through things. The sky
    // comes before those, as they blend with what is already behind them.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    if (camera.drawsSky) DrawSky();
    glEnable(GL_BLEND);
    DrawSeeThrough();
}

void CameraPass::DrawSky() {
    Program& program = device.Use(Shaders::Sky);
    program.Set("top", Rgb(camera.skyTop));
    program.Set("bottom", Rgb(camera.skyBottom));
    device.DrawBackdrop();
}

void CameraPass::DrawSeeThrough() {
    struct Item {
        int order;
        float distance;
        const Seen* mesh;
        const DrawList::FlatEntry* flat;
    };
    // The items point into this vector, so it must not change before they are drawn.
    const std::vector<Seen> meshes = Cull(list.blended, Frustum(worldToClip));
    std::vector<Item> items;
    items.reserve(meshes.size() + list.flats.size());
    for (const Seen& seen : meshes) items.push_back({0, seen.distance, &seen, nullptr});
    for (const DrawList::FlatEntry& flat : list.flats)
        items.push_back({flat.order, glm::distance(flat.center, camera.Owner()->Position()), nullptr, &flat});
    // Lower orders first, and within an order the farthest first, as blending needs. At order 0,
    // distances 5 and 9 are drawn as 9, then 5; a flat of order 1 follows both at any distance.
    // Meshes have order 0.
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::pair(item.order, -item.distance); });

    for (const Item& item : items) {
        (item.flat && item.flat->onTop ? glDisable : glEnable)(GL_DEPTH_TEST);
        if (item.mesh) DrawLit(*item.mesh, true);
        if (item.flat) device.DrawFlat(item.flat->mesh, worldToClip * item.flat->placement);
    }
}

unsigned CameraPass::FeaturesOf(const Surface& surface) const {
    unsigned features = 0;
    if (surface.texture) features |= TEXTURED;
    if (surface.emissionMap) features |= EMISSION_MAP;
    if (surface.dissolve > 0) features |= DISSOLVING;
    // An unlit surface skips the lighting features, so it does not ask for shadows or lamps that
    // it would not show.
    if (surface.unlit) return features;
    if (shadowMap) features |= Quality::Level() == Quality::Highest ? SOFT_SHADOWS : SHADOWED;
    if (!lamps.empty()) features |= LAMPS;
    return features;
}

void CameraPass::DrawLit(const Seen& seen, bool blended) {
    const auto& [mesh, section, surface, all] = *seen.entry;
    Program& program = device.Use(Shaders::Lit, FeaturesOf(surface));
    // A program keeps its uniforms between draws, so the lighting is set once for each program in
    // a pass. Lights and shadow view must therefore be settled before the first lit draw.
    if (std::ranges::find(lit, &program) == lit.end()) {
        SetLighting(program);
        lit.push_back(&program);
    }
    // The default transform keeps coordinates as they are; a scale or an offset, such as that of a
    // sliding texture, can take them beyond 0 to 1.
    const bool repeats = surface.textureTransform != Surface().textureTransform;
    if (surface.texture) device.Bind(*surface.texture, Program::MainTexture, repeats);
    if (surface.emissionMap) device.Bind(*surface.emissionMap, Program::EmissionMap, repeats);
    program.Set("textureTransform", surface.textureTransform);
    program.Set("emission",
                Rgb(surface.emission.value_or(surface.emissionMap ? Color::White() : Color::Black())));
    program.Set("dissolve", surface.dissolve);
    // A wobble of 0.2 gives a slope of 0.4, while 0.5 would give 1 and is held at 0.7.
    program.Set("wobble", glm::clamp(surface.wobble * WobbleSlope, -MaxWobbleSlope, MaxWobbleSlope));
    program.Set("blended", blended ? 1.0f : 0.0f);
    program.Set("covering", surface.blend == Blend::Additive ? 0.0f : 1.0f);
    program.Set("unlit", surface.unlit ? 1.0f : 0.0f);
    // Resets what an outlined surface drawn before with the same program has left behind.
    program.Set("outline", 0.0f);
    device.DrawMesh(*mesh, section, seen.instances, FacesOf(surface));
    if (surface.outlineWidth <= 0 || blended) return;

    // The outline is the inside of a slightly larger copy.
    program.Set("unlit", 1.0f);
    program.Set("outline", surface.outlineWidth);
    program.Set("outlineColor", Vec4(Rgb(surface.outlineColor), 1));
    device.DrawMesh(*mesh, section, seen.instances, Device::Faces::Back);
}

void CameraPass::SetLighting(Program& program) const {
    program.Set("worldToClip", worldToClip);
    program.Set("ambientSky", Linear(camera.ambientSky * Light::AmbientColor()));
    program.Set("ambientGround", Linear(camera.ambientGround * Light::AmbientColor()));
    // Without a sun the direction has no effect, as the colour is zero; up is just a valid one.
    program.Set("toSun", sun ? -sun->Owner()->Forward() : Axis::Up);
    program.Set("sunColor", sun ? Linear(sun->color) * sun->intensity * SunStrength : Vec3(0));

    const float hazeDepth = camera.haze.y - camera.haze.x;
    // The view matrix's third row, dotted with a world point, gives its depth. Shifted and
    // divided, the plane gives 0 at haze.x and 1 at haze.y: for haze from 20 to 60, a depth of 30
    // gives 0.25. An empty or reversed range gives 0 everywhere.
    const Vec4 beyondHazeStart = glm::transpose(camera.ViewMatrix())[2] - Vec4(0, 0, 0, camera.haze.x);
    program.Set("hazePlane", hazeDepth > 0 ? beyondHazeStart / hazeDepth : Vec4(0));
    program.Set("hazeColor", Rgb(camera.skyBottom));

    if (shadowMap) {
        // Scales first and then moves, which takes clip space's -1 to 1 into the texture's 0 to 1.
        const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
        program.Set("worldToShadow", clipToTexture * shadowView.worldToClip);
        program.Set("shadowOffset", shadowView.texelSize * ShadowLift);
        program.Set("shadowTexel", 1 / static_cast<float>(shadowMap->size.x));
    }

    // A cone is its direction and the cosine at its rim; a colour's w is how fast it brightens from there.
    std::array<Vec4, Shaders::MaxLamps> places;
    std::array<Vec4, Shaders::MaxLamps> cones;
    std::array<Vec4, Shaders::MaxLamps> colors;
    for (size_t i = 0; i < lamps.size(); ++i) {
        const Light& lamp = *lamps[i];
        const bool isSpot = lamp.type == LightType::Spot;
        // A spot of 60 degrees has its rim at cos 30, about 0.87. The lower clamp keeps 1 - rim
        // above zero for the division below. A point light has a zero direction, whose cosine is 0
        // everywhere: (0 + 1) / (2 * 0.3) is about 1.7, past full brightness on all sides.
        const float rim = isSpot ? std::cos(glm::radians(std::clamp(lamp.spotAngle, 1.0f, 179.0f) / 2)) : -1;
        places[i] = {lamp.Owner()->Position(), 1 / lamp.range};
        cones[i] = {isSpot ? lamp.Owner()->Forward() : Vec3(0), rim};
        colors[i] = {Linear(lamp.color) * lamp.intensity * LampStrength, 1 / ((1 - rim) * SpotSoftness)};
    }
    program.Set("lampPlaces", places);
    program.Set("lampCones", cones);
    program.Set("lampColors", colors);
}
