#pragma once

#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/models/Model.h"

/// A number that is drawn anew for each particle. In content it is one number or `[min, max]`.
struct RandomRange {
    float min = 0;
    float max = 0;

    static void Describe(Type<RandomRange>& type);
    float Draw(RandomStream& random) const { return random.Range(min, max); }
};

/// Where particles start and which way they leave, in the space of the effect's object.
struct EmitterShape {
    /// A `Cone` and a `Box` send them along `direction`, a `Sphere` and a `Ring` outwards. A `Ring` lies
    /// across `direction`, and takes its particles in turn at even steps.
    NESTED_ENUM(Kind, Cone, Box, Sphere, Ring);

    Kind kind = Kind::Cone;
    /// For a box, half its side.
    float radius = 0;
    Vec3 direction{0, 1, 0};
    /// How far a particle may stray from its way, in degrees.
    float angle = 0;
    /// The steps around a ring.
    int steps = 12;
    /// Stretches where they start, not where they go.
    Vec3 scale{1};

    static void Describe(Type<EmitterShape>& type);
    /// For the effect's `serial`th particle.
    Ray Draw(RandomStream& random, uint32_t serial) const;
};

struct ParticleBurst {
    /// Seconds into each run of the effect.
    float time = 0;
    int count = 10;

    static void Describe(Type<ParticleBurst>& type);
};

/// Particles collide as points with solid colliders.
struct ParticleCollision {
    LayerMask layers;
    /// The share of its speed into the surface with which it comes back.
    float bounce = 0.3f;
    /// The share of its speed along the surface that it loses.
    float friction = 0.3f;
    /// The share of its whole lifetime that it loses: at 1 a hit ends it.
    float lifetimeLoss = 0;

    static void Describe(Type<ParticleCollision>& type);
};

/// Particles are copies of `model`, or without one flat shapes that face the camera.
struct ParticleLook {
    /// `Upright` ones spin about the line of sight, or if they are models about y.
    NESTED_ENUM(Facing, Upright, Tumble, Velocity);

    Ref<Model> model;
    Ref<Material> material;
    bool castShadows = false;

    BillboardShape shape = BillboardShape::SoftDisc;
    Ref<Texture2D> texture;
    Blend blend = Blend::Alpha;

    Facing facing = Facing::Upright;
    /// Facing its velocity, a particle is longer by the way that it goes in this many seconds.
    float stretch = 0;

    /// For an effect in the interface, whose world is the screen's pixels: it shows as squares or as
    /// `texture`, at this sorting order.
    std::optional<int> screenOrder;

    static void Describe(Type<ParticleLook>& type);
};
