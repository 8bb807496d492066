/*
 * Plays a capture game of two ghosts with a finger held down throughout, and checks that the win
 * stops the suction effect and its sound. The ghosts are particles that the test emits by hand,
 * one at a time, with the game run in between so that each can be caught.
 */
#include "minigames/vacuum/ParticleAspiratorController.h"
#include "support/GameTest.h"

namespace {

class Vacuum : public GameTest {
protected:
    void SetUp() override {
        // The clip holds for 5 s and the suction source loops it, so the silence checked later
        // cannot come from the clip running out.
        Write("hum", "AudioClip: {layers: [{hold: 5}]}");
        Start(R"(
- name: Ghosts
  id: ghosts
  position: [0, 0.2, 0.1]
  components: [ParticleEffect: {space: World, playOnEnable: false, startSpeed: 0, lifetime: 10}]
- name: Nozzle
  components:
    - ParticleAspiratorController:
        totalGhostsToCapture: 2
        particlesSystem: $ghosts
        suctionParticles: $suction
        tweenAnimation: {property: scale, mode: Punch, value: 0.35, duration: 0.3, autoPlay: false}
        aspiratorAudioSource: {clip: hum, loop: true}
        catchAudioSource: {clip: hum}
  children:
    - {name: Suction, id: suction, components: [ParticleEffect: {playOnEnable: false, emissionRate: 10}]}
)");
        Frames();
    }
};

TEST_F(Vacuum, AFingerHeldThroughTheWinningCatchLeavesItSilentAndStill) {
    const Ref<ParticleAspiratorController> nozzle = Get<ParticleAspiratorController>("Nozzle");
    game->Down({0.5f, 0.5f});
    EXPECT_TRUE(nozzle->suctionParticles->IsPlaying());
    EXPECT_TRUE(nozzle->aspiratorAudioSource->IsPlaying());
    for (int ghost = 0; ghost < 2; ++ghost) {
        Get<ParticleEffect>("Ghosts")->Emit(1);
        Frames();
    }
    EXPECT_FALSE(nozzle->IsEnabled()) << "won";
    // The finger is still down, so these frames would show a hold that starts the suction again
    // after the win.
    Frames(10);
    EXPECT_FALSE(nozzle->suctionParticles->IsPlaying());
    EXPECT_FALSE(nozzle->aspiratorAudioSource->IsPlaying());
    game->Up();
}

}  // namespace
