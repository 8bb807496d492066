#pragma once

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Contacts.h"

namespace Game::Scripts::Sniper {

/// Someone who can be hit, the hostage included. Whatever enters its trigger is taken for a bullet.
class SnipeCriminalController final : public Component, public TriggerListener {
public:
    Ref<ParticleEffect> hitParticle;
    Ref<ParticleEffect> dizzyParticle;
    Ref<Animator> criminalAnimator;
    Event<> onHit;

    static void Describe(Type<SnipeCriminalController>& type);

    void WhenLoaded() override;
    void WhenTriggerEntered(Ref<Collider> other) override;
};

}  // namespace Game::Scripts::Sniper
