/*
 * Measures frames in which a full particle effect collides with a mixed set of boxes, spheres and
 * capsules.
 */
#include <benchmark/benchmark.h>

#include "Stage.h"
#include "platform/particles/ParticleEffect.h"

namespace {

/// A frame of 2,000 particles that rain on 20 colliders and bounce among them.
void CollidingParticles(benchmark::State& state) {
    // Emission at 1100 a second with a lifetime of 2 seconds would keep 2200 alive, so the cap of
    // 2000 sets the count. The colliders are 1 floor, 7 crates, 6 balls and 6 posts.
    Stage stage(R"(
      - name: Rain
        position: [0, 3, 0]
        components:
          - ParticleEffect:
              {emissionRate: 1100, lifetime: 2, maxParticles: 2000, gravity: 10, startSpeed: [1, 3],
               shape: {kind: Sphere, radius: 2}, collision: {bounce: 0.5}}
      - {name: Floor, position: [0, -1, 0], components: [{BoxCollider: {size: [30, 1, 30]}}]}
      - {name: Crate, repeat: {count: 7, turn: [0, 51, 0]}, position: [3, 0, 0], components: [BoxCollider]}
      - {name: Ball, repeat: {count: 6, turn: [0, 60, 0]}, position: [1, 0, 0], components: [SphereCollider]}
      - {name: Post, repeat: {count: 6, turn: [0, 60, 0]}, position: [0, 0, 2], components: [CapsuleCollider]})");
    // Filling up takes about 2000 / 1100 = 1.8 seconds, so after 3 seconds the timed frames start
    // with a full effect.
    stage->Wait(3);
    for (auto _ : state) stage->Frames(1);
    state.counters["particles"] = static_cast<double>(ParticleEffect::LiveCount());
}
BENCHMARK(CollidingParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
