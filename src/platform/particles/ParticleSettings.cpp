/*
 * Registers the settings that content may give for particle effects, and works out where each
 * particle starts and which way it leaves. `Draw` picks a point on a shape of unit size and a main
 * way, then sizes the point and hands the way to `Stray` to be tilted. Chance comes from the
 * stream passed in, so the order of the draws affects the outcome.
 */
#include "platform/particles/ParticleSettings.h"

#include "platform/content/Type.h"

namespace {

/// A direction within `degrees` of `way`, any as likely as another.
Vec3 Stray(Vec3 way, float degrees, RandomStream& random) {
    if (degrees <= 0) return way;
    // Slices of a sphere that are equally thick have equal area, so an even draw of the cosine
    // spreads directions evenly, where an even draw of the angle would crowd them round the
    // middle. For 60 degrees the cosine lies between 0.5 and 1.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    // Sized so that the whole has length 1: with 0.6 along, 0.8 goes aside.
    const Vec2 aside = Normalized(random.InUnitCircle()) * std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(way) * Vec3(aside, along);
}

}  // namespace

void RandomRange::Describe(Type<RandomRange>& type) {
    type.Field("min", &RandomRange::min).Field("max", &RandomRange::max);
    type.ShortForm([](RandomRange& range, const Node& node, Reader& reader) {
        if (node.IsMap()) return false;
        // A lone 3 becomes the range 3 to 3, and `[1, 2]` becomes 1 to 2.
        const Vec2 ends = node.IsList() ? reader.Read<Vec2>(node) : Vec2(reader.Read<float>(node));
        range = {ends.x, ends.y};
        return true;
    });
}

void EmitterShape::Describe(Type<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind)
        .Field("radius", &EmitterShape::radius)
        .Field("direction", &EmitterShape::direction)
        .Field("angle", &EmitterShape::angle)
        .Field("steps", &EmitterShape::steps)
        .Field("scale", &EmitterShape::scale);
}

Ray EmitterShape::Draw(RandomStream& random, uint32_t serial) const {
    const Quat across = LookRotation(direction);
    Vec3 place;
    Vec3 way = across * Axis::Forward;
    switch (kind) {
        case Kind::Cone: place = across * Vec3(random.InUnitCircle(), 0); break;
        case Kind::Box:
            // Not turned by `across`, so the box keeps to the object's axes whatever the
            // direction.
            place = Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
            break;
        case Kind::Sphere:
            place = random.InUnitSphere();
            way = Normalized(place);
            break;
        case Kind::Ring: {
            // At least 1, as the remainder and the division below need a count above zero.
            const auto count = static_cast<uint32_t>(std::max(steps, 1));
            // Of 12 steps, serial 3 stands at a quarter turn and serial 12 is back at the start.
            const float turn = 2 * Pi * static_cast<float>(serial % count) / static_cast<float>(count);
            place = way = across * Vec3(std::cos(turn), std::sin(turn), 0);
            break;
        }
    }
    return {place * radius * scale, Stray(way, angle, random)};
}

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleCollision::Describe(Type<ParticleCollision>& type) {
    type.Field("layers", &ParticleCollision::layers)
        .Field("bounce", &ParticleCollision::bounce)
        .Field("friction", &ParticleCollision::friction)
        .Field("lifetimeLoss", &ParticleCollision::lifetimeLoss);
}

void ParticleLook::Describe(Type<ParticleLook>& type) {
    type.Field("model", &ParticleLook::model)
        .Field("material", &ParticleLook::material)
        .Field("castShadows", &ParticleLook::castShadows)
        .Field("shape", &ParticleLook::shape)
        .Field("texture", &ParticleLook::texture)
        .Field("blend", &ParticleLook::blend)
        .Field("facing", &ParticleLook::facing)
        .Field("stretch", &ParticleLook::stretch)
        .Field("screenOrder", &ParticleLook::screenOrder);
}
