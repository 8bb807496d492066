#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/tween/TweenAnimation.h"

/// On the nozzle. While the player holds, it draws in the ghosts that are ahead of it and above it.
class ParticleAspiratorController final : public Component {
public:
    int totalGhostsToCapture = 20;
    /// The bounce at a catch.
    Ref<TweenAnimation> tweenAnimation;
    Ref<ParticleEffect> suctionParticles;
    /// Its particles are the ghosts.
    Ref<ParticleEffect> particlesSystem;
    Ref<AudioSource> aspiratorAudioSource;
    Ref<AudioSource> catchAudioSource;
    Event<> OnGameWon;
    Event<float> OnGhostCapturePercentChanged;

    static void Describe(Type<ParticleAspiratorController>& type);

    void IncreaseCapturedGhostsCounter();
    void ApplyEffects(bool shouldAnimate);

    void AfterFrame() override;

private:
    /// Answers whether it is caught.
    bool Draw(Particle& ghost) const;

    float _ghostsCaptured = 0;
};

/// Keeps the nozzle under the finger.
class AspiratorController final : public Component {
public:
    /// A child of this one's object.
    Ref<SceneObject> aspiratorTransform;
    /// From the camera.
    float inputDepth = 1.8f;

    static void Describe(Type<AspiratorController>& type);

    void EachFrame() override;
};
