/*
 * Turns an effect's live particles into mesh instances, billboards in the world or quads on the
 * screen. Each route goes through `ForEachShown`, which works out a particle's world placement,
 * size and colour at its present age, and then fits the result to the look's facing. A look with a
 * `screenOrder` is drawn by `DrawOnScreen` alone and one without it by `DrawInWorld` alone, so
 * nothing shows twice.
 */
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/tween/Steps.h"

namespace {

using Facing = ParticleLook::Facing;

/// A particle as it shows now, in the world.
struct Shown {
    const Particle& particle;
    Vec3 position;
    Vec3 velocity;
    Vec3 size;
    Color color;
};

template <class Visit>
void ForEachShown(const ParticleEffect& effect, Visit visit) {
    const Mat4 toWorld = effect.space == Space::Self ? effect.Owner()->WorldMatrix() : Mat4(1);
    // Only the x scale counts, and a mirrored object must not give negative sizes.
    const float scale = std::abs(effect.Owner()->WorldScale().x);
    for (const Particle& particle : effect.particles) {
        // A particle that was born and ran out within one frame is still in the list.
        if (particle.remainingLifetime <= 0) continue;
        const float spent = particle.LifeSpent();
        // The fourth component is 1 for a place and 0 for a velocity, which must not pick up the
        // object's position.
        visit(Shown{particle, toWorld * Vec4(particle.position, 1), toWorld * Vec4(particle.velocity, 0),
                    particle.startSize * Across(effect.sizeOverLife, spent, 1.0f) * scale,
                    particle.startColor * Across(effect.colorOverLife, spent, Color::White())});
    }
}

/// The velocity across the picture that looks like the particle's own, so that a streak lies along its path.
Vec3 ApparentVelocity(const Shown& shown, const Camera& camera) {
    const Vec3 forward = camera.Owner()->Forward();
    const Vec3 sight = camera.orthographic ? forward : shown.position - camera.Owner()->Position();
    const float depth = glm::dot(sight, forward);
    // Takes away as much of the line of sight as cancels the motion in depth. With the camera at
    // the origin facing +z, a particle at (2, 0, 4) moving by (0, 0, 4) seems to move by (-2, 0,
    // 0), towards the centre. At or behind the camera there is no such direction.
    return depth > 0 ? shown.velocity - sight * (glm::dot(shown.velocity, forward) / depth) : Vec3(0);
}

Billboard AsBillboard(const Shown& shown, const ParticleLook& look) {
    Billboard flat{shown.position, shown.size, shown.color, shown.particle.angle};
    if (look.facing == Facing::Velocity) {
        flat.along = shown.velocity;
        flat.size.y += glm::length(shown.velocity) * look.stretch;
    } else if (look.facing == Facing::Tumble) {
        // A flat particle cannot turn over, so its height shrinks and grows instead. The quirk
        // makes this run at 1 to 3 times its angle, so that neighbours differ.
        flat.size.y *= std::abs(std::cos(glm::radians(shown.particle.angle) * (2 + shown.particle.quirk.x)));
    }
    return flat;
}

MeshInstance AsInstance(const Shown& shown, const ParticleLook& look) {
    Vec3 size = shown.size;
    Quat rotation =
        AngleAxis(shown.particle.angle, look.facing == Facing::Tumble ? shown.particle.quirk : Axis::Up);
    if (look.facing == Facing::Velocity) {
        rotation = LookRotation(shown.velocity);
        size.z += glm::length(shown.velocity) * look.stretch;
    }
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the size along the model's own axes, before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= size[axis];
    matrix[3] = Vec4(shown.position, 1);
    return {matrix, shown.color};
}

}  // namespace

void ParticleEffect::DrawInWorld(DrawList& list) {
    if (particles.empty() || look.screenOrder) return;
    if (look.model) {
        std::vector<MeshInstance> instances;
        ForEachShown(*this, [&](const Shown& shown) { instances.push_back(AsInstance(shown, look)); });
        Surface surface = Surface::Of(look.material);
        surface.castsShadow = look.castShadows;
        list.AddMesh(look.model->GetMesh(), instances, surface);
    } else {
        std::vector<Billboard> flats;
        // Taken by value, since its velocity may be replaced.
        ForEachShown(*this, [&](Shown shown) {
            if (look.facing == Facing::Velocity) shown.velocity = ApparentVelocity(shown, *list.camera);
            flats.push_back(AsBillboard(shown, look));
        });
        list.AddBillboards(flats, {look.shape, look.texture, look.blend});
    }
}

void ParticleEffect::DrawOnScreen(DrawList& list) {
    if (particles.empty() || !look.screenOrder) return;
    const FlatMesh::Style style{.texture = look.texture, .blend = look.blend};
    FlatMesh mesh;
    ForEachShown(*this, [&](const Shown& shown) {
        const Billboard flat = AsBillboard(shown, look);
        // Turns the quad's y axis along the velocity: straight up gives 0 degrees, and towards +x
        // gives -90.
        const float angle =
            flat.along == Vec3(0) ? flat.rotation : glm::degrees(std::atan2(-flat.along.x, flat.along.y));
        const Quat turn = AngleAxis(angle, Axis::Forward);
        const auto corner = [&](Vec2 uv) {
            const Vec3 position = Vec3(Vec2(flat.position), 0) + turn * Vec3((uv - 0.5f) * flat.size, 0);
            return FlatMesh::Vertex{position, uv, flat.color};
        };
        mesh.AddQuad(style, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    });
    list.AddFlat(std::move(mesh), Mat4(1), *look.screenOrder);
}
