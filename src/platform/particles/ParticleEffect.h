#pragma once

#include "platform/core/SceneObject.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/Drawable.h"

/// For a component beside a collider, or beside that collider's rigid body.
class ParticleListener {
public:
    /// Once a frame for each effect that hit, however many of its particles did, and after all particles have
    /// moved: a handler may destroy or disable anything.
    virtual void WhenHitByParticles(Ref<SceneObject> effectObject) = 0;

protected:
    ~ParticleListener() = default;
};

/// Gives off particles and moves them, in game time. Sizes, speeds and forces grow with its object's scale.
/// Disabling it stops and clears it.
class ParticleEffect final : public Drawable {
public:
    /// One run, in seconds. Without `looping` it stops emitting after that.
    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    /// Seconds that have already gone by when it starts to play.
    float prewarm = 0;
    /// With `Self`, live particles move with the object.
    Space space = Space::World;
    int maxParticles = 500;

    /// Particles a second.
    float emissionRate = 0;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    RandomRange lifetime{1, 1};
    RandomRange startSpeed;
    RandomRange startSize{1, 1};
    RandomRange startAngle;
    /// Degrees a second.
    RandomRange spin;
    /// Each particle takes one of them.
    std::vector<Color> startColors;

    /// Acceleration downwards; below 0 they rise.
    float gravity = 0;
    /// How fast they slow down, per second.
    float drag = 0;
    /// The speed at which each wanders about its course, and how many swings it makes a second.
    float wander = 0;
    float wanderFrequency = 1;
    /// Degrees a second about the object's up axis.
    float orbit = 0;
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    std::optional<ParticleCollision> collision;
    ParticleLook look;

    /// The live particles, oldest first. Scripts may change them.
    std::vector<Particle> particles;

    static void Describe(Type<ParticleEffect>& type);
    /// Moves every running effect on by a frame, then delivers the contact notices.
    static void AdvanceAll();
    static size_t LiveCount();

    // These three also act on the effects below its object.

    /// Starts a run, unless it is looping already. Does nothing while it is disabled or inactive.
    void Play();
    /// The live particles live on.
    void Stop();
    void Clear();

    /// It is emitting: it was played, and has neither been stopped nor reached the end of a single run.
    bool IsPlaying() const { return playing; }
    /// Gives off that many at once, playing or not.
    void Emit(int count);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void DrawInWorld(DrawList& list) override;
    void DrawOnScreen(DrawList& list) override;

private:
    struct Motion;

    void Begin();
    void Step(float delta, Motion& motion);
    void EmitOver(float delta, Motion& motion);
    /// Null when it is full.
    Particle* Spawn();

    RandomStream random;
    bool playing = false;
    /// Seconds into the run.
    float clock = 0;
    /// The part of a particle that earlier frames left over.
    float owed = 0;
    uint32_t emitted = 0;
    /// Where its object was in the last frame, once it has had one.
    std::optional<Vec3> lastPosition;
};
