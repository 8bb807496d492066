/*
 * Runs particle effects: emission, motion, collision and the notices to whatever was hit. Once a
 * frame `AdvanceAll` takes each enabled effect that is playing or still has particles, builds a
 * `Motion` for it, and lets `Step` move the old particles, remove the spent ones and emit new
 * ones. Hits are gathered on the way and delivered after the last effect, so that handlers cannot
 * disturb the loop. `Play` only resets the run, and emission starts with the next step.
 */
#include "platform/particles/ParticleEffect.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Physics.h"

namespace {

PerRun<Roster<ParticleEffect>> effects;

template <class Visit>
void ForEachBelow(const ParticleEffect& top, Visit visit) {
    for (const Ref<ParticleEffect> effect : top.Owner()->GetAllInChildren<ParticleEffect>()) visit(*effect);
}

}  // namespace

/// What moving an effect's particles needs, worked out once a frame in the space of the particles.
struct ParticleEffect::Motion {
    explicit Motion(const ParticleEffect& effect);

    void Move(Particle& particle, float delta);
    void Collide(Particle& particle, Vec3 from);

    const ParticleEffect& effect;
    const SceneObject& object;
    const bool inWorld;
    Vec3 pull;
    float wander;
    Vec3 orbitCentre;
    Vec3 orbitAxis = Axis::Up;
    std::optional<ColliderSnapshot> colliders;
    // Holds each collider once, however many particles struck it.
    std::vector<Ref<Collider>> hit;
};

ParticleEffect::Motion::Motion(const ParticleEffect& effect)
    : effect(effect), object(*effect.Owner()), inWorld(effect.space == Space::World) {
    // Particles in the object's own space get its scale later, when they are drawn, so applying it
    // here would count it twice.
    const float scale = inWorld ? object.WorldScale().x : 1;
    pull = Axis::Up * -effect.gravity * scale;
    wander = effect.wander * scale;
    if (inWorld) {
        orbitCentre = object.Position();
        orbitAxis = object.Up();
    } else {
        // Gravity points down in the world. Undoing the object's rotation keeps the fall straight
        // down even when the object is tilted.
        pull = glm::inverse(object.Rotation()) * pull;
    }
    if (effect.collision) colliders.emplace(effect.collision->layers);
}

void ParticleEffect::Motion::Move(Particle& particle, float delta) {
    const Vec3 from = particle.position;
    particle.remainingLifetime -= delta;
    particle.angle += particle.spin * delta;
    // The mean of the two velocities keeps an arc the same whatever part of a frame it began in.
    const Vec3 before = particle.velocity;
    // Dividing, rather than subtracting a share, means that strong drag can slow a particle but
    // not reverse it: a drag of 20 over 0.1 seconds leaves a third of the speed.
    particle.velocity = (before + pull * delta) / (1 + std::max(effect.drag, 0.0f) * delta);
    particle.position += (before + particle.velocity) * (delta / 2);
    if (wander != 0) {
        // The quirk varies the pace between 0.7 and 1.3 times the frequency and also shifts the
        // phase, so that particles do not sway together. Only the position is swayed; the velocity
        // stays as it was, so the swings do not build up.
        const Vec3 pace = (1.0f + particle.quirk * 0.3f) * effect.wanderFrequency;
        particle.position += glm::sin((pace * particle.Age() + particle.quirk) * (2 * Pi)) * (wander * delta);
    }
    if (effect.orbit != 0) {
        const Quat turn = AngleAxis(effect.orbit * delta, orbitAxis);
        particle.position = orbitCentre + turn * (particle.position - orbitCentre);
    }
    // Comes last, so that the cast covers the whole way, wandering and orbit included.
    if (colliders) Collide(particle, from);
}

void ParticleEffect::Motion::Collide(Particle& particle, Vec3 from) {
    // Colliders are in world space, so a particle in the object's space is converted for the cast
    // and its new position converted back.
    const auto toWorld = [&](Vec3 point) { return inWorld ? point : object.ToWorldPoint(point); };
    const std::optional<RayHit> contact = colliders->Cast(toWorld(from), toWorld(particle.position));
    if (!contact) return;
    if (std::ranges::find(hit, contact->collider) == hit.end()) hit.push_back(contact->collider);

    // Left just outside, since a cast passes through whatever it starts in.
    constexpr float Gap = 0.005f;
    const Vec3 point = contact->point + contact->normal * Gap;
    const Vec3 normal = inWorld ? contact->normal : glm::inverse(object.Rotation()) * contact->normal;
    const Vec3 into = normal * glm::dot(particle.velocity, normal);
    const ParticleCollision& rules = *effect.collision;
    particle.position = inWorld ? point : object.ToLocalPoint(point);
    // Friction slows the part along the surface and bounce returns the part into it. With both at
    // 0.5, a velocity of (3, -4, 0) onto a level floor becomes (1.5, 2, 0).
    particle.velocity = (particle.velocity - into) * (1 - rules.friction) - into * rules.bounce;
    // The loss is a share of the whole lifetime, not of what remains, so a value of 1 ends a
    // particle at its first hit.
    particle.remainingLifetime -= particle.startLifetime * rules.lifetimeLoss;
}

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
    using Self = ParticleEffect;
    type.Field("duration", &Self::duration)
        .Field("looping", &Self::looping)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("prewarm", &Self::prewarm)
        .Field("space", &Self::space)
        .Field("maxParticles", &Self::maxParticles)
        .Field("emissionRate", &Self::emissionRate)
        .Field("bursts", &Self::bursts)
        .Field("shape", &Self::shape)
        .Field("lifetime", &Self::lifetime)
        .Field("startSpeed", &Self::startSpeed)
        .Field("startSize", &Self::startSize)
        .Field("startAngle", &Self::startAngle)
        .Field("spin", &Self::spin)
        .Field("startColors", &Self::startColors)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("wander", &Self::wander)
        .Field("wanderFrequency", &Self::wanderFrequency)
        .Field("orbit", &Self::orbit)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("collision", &Self::collision)
        .Field("look", &Self::look);
    type.Property("isPlaying", &Self::IsPlaying).Property("particleCount", [](const Self& effect) {
        return effect.particles.size();
    });
    type.Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Clear", &Self::Clear)
        .Operation("Emit", &Self::Emit);
}

void ParticleEffect::AdvanceAll() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    std::vector<std::pair<Ref<Collider>, Ref<SceneObject>>> contacts;
    effects->ForEach([&](ParticleEffect& effect) {
        // A stopped effect is still stepped until its last particle has gone.
        if (!effect.playing && effect.particles.empty()) return;
        Guarded(&effect, [&] {
            Motion motion(effect);
            effect.Step(delta, motion);
            for (const Ref<Collider> collider : motion.hit) contacts.emplace_back(collider, effect.Owner());
        });
    });
    for (const auto& [collider, source] : contacts) {
        // An earlier handler may have destroyed or disabled this collider, so it is checked just
        // before its own turn.
        if (!collider || !collider->IsRunning()) continue;
        NotifyListeners<ParticleListener>(
            *collider, [&](ParticleListener& listener) { listener.WhenHitByParticles(source); });
    }
}

size_t ParticleEffect::LiveCount() {
    size_t count = 0;
    effects->ForEach([&](const ParticleEffect& effect) { count += effect.particles.size(); });
    return count;
}

void ParticleEffect::Play() {
    ForEachBelow(*this, [](ParticleEffect& effect) { effect.Begin(); });
}

void ParticleEffect::Stop() {
    ForEachBelow(*this, [](ParticleEffect& effect) { effect.playing = false; });
}

void ParticleEffect::Clear() {
    ForEachBelow(*this, [](ParticleEffect& effect) { effect.particles.clear(); });
}

void ParticleEffect::Emit(int count) {
    if (!IsRunning()) return;
    // Ends at the first failed spawn: whatever exceeds `maxParticles` is dropped, not saved for
    // later.
    while (count-- > 0 && Spawn()) {
    }
}

void ParticleEffect::WhenEnabled() {
    Drawable::WhenEnabled();
    effects->Add(this);
    random = RandomStream(Random().Bits());
    if (playOnEnable) Begin();
}

void ParticleEffect::WhenDisabled() {
    Drawable::WhenDisabled();
    effects->Remove(this);
    playing = false;
    particles.clear();
}

void ParticleEffect::Begin() {
    // A single run that is still going starts over. Emptying `lastPosition` below is what makes
    // the next `Step` prewarm.
    if (!IsRunning() || (playing && looping)) return;
    playing = true;
    clock = 0;
    owed = 0;
    lastPosition.reset();
}

void ParticleEffect::Step(float delta, Motion& motion) {
    // Spent particles go before new ones come, which makes room under `maxParticles`. Emission
    // follows the move because `EmitOver` moves newborns for their own part of the time, and they
    // would otherwise move twice.
    const auto advance = [&](float seconds) {
        for (Particle& particle : particles) {
            if (particle.remainingLifetime > 0) motion.Move(particle, seconds);
        }
        std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
        if (playing) EmitOver(seconds, motion);
    };
    // Not done on `Play`, since whoever makes an effect often places it afterwards.
    if (playing && !lastPosition) {
        constexpr float WarmingStep = 1.0f / 30;
        constexpr float LongestWarming = 60;
        // A prewarm of 2 seconds runs 60 steps, and the cap of 60 seconds allows 1800. The first
        // step sets `lastPosition`, so this happens once a run.
        for (int steps = RoundToInt(std::min(prewarm, LongestWarming) / WarmingStep); steps > 0; --steps) {
            advance(WarmingStep);
        }
        // Hits from the time that had already gone by are not reported.
        motion.hit.clear();
    }
    advance(delta);
}

void ParticleEffect::EmitOver(float delta, Motion& motion) {
    const Vec3 position = Owner()->Position();
    // Leads from the object's present place to the one before. World particles born early in the
    // frame are set back along it, so that a moving object leaves an even trail.
    const Vec3 back = motion.inWorld ? lastPosition.value_or(position) - position : Vec3(0);
    lastPosition = position;

    for (const ParticleBurst& burst : bursts) {
        // The start of the interval is included and its end is not, so a burst on the border
        // between two frames goes off once.
        if (burst.time >= clock && burst.time < clock + delta) Emit(burst.count);
    }
    // Each is born at its own moment of the frame, so that a fast stream is even rather than in clumps.
    const float due = std::max(emissionRate, 0.0f) * delta;
    // At 100 a second and a frame of 0.04, `due` is 4. With 0.5 left over, four are born, at
    // `early` values of 0.875, 0.625, 0.375 and 0.125, and 0.5 is left again. If `due` is 0 the
    // loop is not entered, as less than 1 is ever left over, so nothing is divided by 0.
    for (owed += due; owed >= 1;) {
        owed -= 1;
        Particle* particle = Spawn();
        if (!particle) {
            // The backlog is dropped, or it would burst out as soon as there was room.
            owed = 0;
            break;
        }
        const float early = Clamp01(owed / due);
        particle->position += back * early;
        motion.Move(*particle, delta * early);
    }

    clock += delta;
    if (clock < duration) return;
    clock = 0;
    playing = looping;
}

// The pointer leads into `particles`, so it holds only until that vector next changes.
Particle* ParticleEffect::Spawn() {
    if (std::ssize(particles) >= maxParticles) return nullptr;
    Particle& particle = particles.emplace_back();
    const Ray start = shape.Draw(random, emitted++);
    particle.position = start.origin;
    particle.velocity = start.direction * startSpeed.Draw(random);
    // The shape is drawn in the object's space. World particles are converted once, at birth, and
    // no longer follow the object; their velocity takes on its turn and scale but not its
    // position.
    if (space == Space::World) {
        particle.position = Owner()->ToWorldPoint(particle.position);
        particle.velocity = Owner()->WorldMatrix() * Vec4(particle.velocity, 0);
    }
    particle.startSize = Vec3(startSize.Draw(random));
    particle.startLifetime = particle.remainingLifetime = lifetime.Draw(random);
    particle.angle = startAngle.Draw(random);
    particle.spin = spin.Draw(random);
    particle.quirk = random.OnUnitSphere();
    if (!startColors.empty()) {
        particle.startColor = startColors[random.Range(0, static_cast<int>(startColors.size()))];
    }
    return &particle;
}
