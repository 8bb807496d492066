/*
 * Runs particle effects described in YAML for a known number of frames or seconds and compares the
 * particles left alive with figures worked out by hand. The fixture registers a listener component
 * before a scene can name it, and most tests build a scene with a single effect through one
 * helper. Several expected values rest on a frame being a sixtieth of a second, so a change to
 * that step would shift them.
 */
#include "platform/core/Time.h"
#include "platform/particles/ParticleEffect.h"
#include "support/GameTest.h"

namespace {

struct Soaked : Component, ParticleListener {
    int hits = 0;
    std::string lastTag;
    int vanishAfter = 0;

    static void Describe(Type<Soaked>& type) { type.Field("vanishAfter", &Soaked::vanishAfter); }

    void WhenHitByParticles(Ref<SceneObject> effectObject) override {
        lastTag = effectObject->tag;
        // The count is raised before the comparison, so it is at least 1 here and a vanishAfter of
        // 0 never matches. With 2, the second hit switches off the effect that is making this call
        // and then destroys the listener's own object.
        if (++hits != vanishAfter) return;
        effectObject->SetActive(false);
        Destroy(Owner());
    }
};

class Particles : public GameTest {
protected:
    Particles() { types.Add<Soaked>("Soaked"); }

    Ref<ParticleEffect> StartEffect(const std::string& fields) {
        Start("[{name: Effect, components: [{ParticleEffect: {" + fields + "}}]}]");
        return Get<ParticleEffect>("Effect");
    }
};

TEST_F(Particles, RateBurstsLifetimeAndLimitSetHowManyLive) {
    // The counts follow from rate, lifetime and duration over two seconds: 30 a second gives 60, a
    // lifetime of 1 keeps the last 30, and prewarming by 1 adds a further 30. With a duration of
    // 0.9, loops begin at 0, 0.9 and 1.8, so the burst of 10 comes three times and the burst of 5
    // twice, at 0.5 and 1.4, which makes 40.
    const std::pair<std::string, int> afterTwoSeconds[] = {
        {"emissionRate: 30, lifetime: 9", 60},
        {"emissionRate: 30, lifetime: 1", 30},
        {"emissionRate: 30, lifetime: 9, looping: false, duration: 0.5", 15},
        {"emissionRate: 30, lifetime: 9, prewarm: 1", 90},
        {"emissionRate: 1e30, lifetime: 9, maxParticles: 20", 20},
        {"emissionRate: 30, playOnEnable: false", 0},
        {"bursts: [{count: 10}, {time: 0.5, count: 5}], duration: 0.9, lifetime: 9", 40},
        {"bursts: [{count: 10}], duration: 0, looping: false, lifetime: 9", 10}};
    for (const auto& [fields, count] : afterTwoSeconds) {
        const auto effect = StartEffect(fields);
        Wait(2);
        EXPECT_NEAR(effect->particles.size(), count, 1) << fields;
        EXPECT_THAT(Ask("stats"), HasSubstr(fmt::format("\"particles\":{}", effect->particles.size())));
    }
}

TEST_F(Particles, PlayStopAndClearReachTheChildren) {
    Start(R"(
      - name: Fire
        components: [{ParticleEffect: {emissionRate: 60, lifetime: 5, playOnEnable: false}}]
        children: [{name: Smoke, components: [{ParticleEffect: {emissionRate: 60, lifetime: 5, playOnEnable: false}}]}])");
    const auto fire = Get<ParticleEffect>("Fire");
    const auto smoke = Get<ParticleEffect>("Smoke");
    fire->Play();
    Frames(10);
    fire->Stop();
    Frames(10);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_NEAR(smoke->particles.size(), 10, 1);
    fire->Clear();
    // The count below covers both effects, so exactly 3 shows that clearing the parent emptied the
    // child too.
    fire->Emit(3);
    EXPECT_EQ(ParticleEffect::LiveCount(), 3u);
}

TEST_F(Particles, FlyInAnArcThatTimeScaleZeroHoldsAndScriptsMayChange) {
    const auto effect = StartEffect("startSpeed: 4, shape: {direction: [0, 0, 1]}, gravity: 10, lifetime: 9");
    effect->Owner()->SetEulerAngles({0, 90, 0});
    effect->Emit(2);
    Wait(0.5);
    Time::SetScale(0);
    Frames(20);
    Time::SetScale(1);
    Wait(0.5);
    // The yaw of 90 degrees turns the direction from z to x. One second of running time at speed 4
    // gives x 4, and gravity 10 gives y -5; the 20 frames at scale zero add nothing.
    EXPECT_LT(glm::distance(effect->particles[0].position, Vec3(4, -5, 0)), 0.01f);

    effect->particles[0].remainingLifetime = 0;
    // A speed of 60 for one frame moves this particle by 1. It is read back at index 0, since the
    // one before it has run out and been removed.
    effect->particles[1].velocity = {0, 0, 60};
    Frames();
    ASSERT_EQ(effect->particles.size(), 1u);
    EXPECT_NEAR(effect->particles[0].position.z, 1, 0.01f);
}

TEST_F(Particles, OneSeedGivesOneResult) {
    const auto run = [&](uint64_t seed) {
        options.seed = seed;
        const auto effect =
            StartEffect("emissionRate: 50, startSpeed: [1, 5], shape: {kind: Sphere}, wander: 1");
        Wait(1);
        return effect->particles.back().position;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(Particles, BounceOffThinWallsAndTellEachOnceAFrame) {
    const auto start = [&](int vanishAfter) {
        Start(fmt::format(R"(
          - name: Jet
            tag: Water
            components:
              - ParticleEffect: {{emissionRate: 600, startSpeed: 90, collision: {{layers: [Target]}}}}
          - {{name: Veil, position: [0, 2, 0], components: [BoxCollider, Soaked]}}
          - name: Wall
            layer: Target
            position: [0, 5, 0]
            components: [{{BoxCollider: {{size: [9, 0.01, 9]}}}}, {{Soaked: {{vanishAfter: {}}}}}])",
                          vanishAfter));
        // Particles move 1.5 a frame, far more than the wall's thickness of 0.01, and reach height
        // 5 in their fourth step. Frames 4 to 23 make 20 calls, one a frame, although about ten
        // particles arrive in each.
        Frames(23);
    };
    start(0);
    EXPECT_EQ(Get<Soaked>("Wall")->hits, 20);
    EXPECT_EQ(Get<Soaked>("Wall")->lastTag, "Water");
    EXPECT_EQ(Get<Soaked>("Veil")->hits, 0);
    const auto& particles = Get<ParticleEffect>("Jet")->particles;
    EXPECT_TRUE(std::ranges::all_of(particles, [](const Particle& p) { return p.position.y < 5; }));
    EXPECT_NEAR(particles[0].velocity.y, -27, 0.1f);

    // The second hit removes both the wall and the running effect, so the veil's listener is the
    // one left and no particle counts as live.
    start(2);
    EXPECT_THAT(FindAll<Soaked>(), testing::SizeIs(1));
    EXPECT_EQ(ParticleEffect::LiveCount(), 0u);
}

TEST_F(Particles, AreDrawnAsOneBatchWithTheirSizeAndColourOverLife) {
    const auto effect = StartEffect(R"(bursts: [{count: 7}], duration: 9, space: Self, startSize: 2,
        sizeOverLife: [0, 1, 3], colorOverLife: ["#FF0000", "#0000FF"], look: {model: {parts: [{sphere: 1}]}})");
    Frames(46);
    effect->Owner()->SetPosition({3, 0, 0});
    DrawList list(nullptr);
    effect->DrawInWorld(list);
    ASSERT_EQ(list.solids.size(), 1u);
    ASSERT_EQ(list.solids[0].instances.size(), 7u);
    const MeshInstance& first = list.solids[0].instances[0];
    // After 46 frames the particles are three quarters through life. The size curve is then
    // halfway from 1 to 3, and 2 times the start size of 2 gives 4. The offset of 3 was set after
    // the last frame and still shows, because the particles live in their owner's space.
    EXPECT_NEAR(first.matrix[0].x, 4, 0.01f);
    EXPECT_EQ(first.matrix[3].x, 3);
    EXPECT_NEAR(first.color.b, 0.75f, 0.01f);
}

}  // namespace
