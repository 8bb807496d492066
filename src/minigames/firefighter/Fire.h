#pragma once

#include "platform/core/Event.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Collider.h"

namespace Game::Scripts::Firefighter {

/// One fire, beside its particle effect and collider. The effect's emission rate is its strength, which
/// water wears down.
class Fire : public Component, public ParticleListener {
public:
    /// Bus events. Only scene scripts send the last.
    static constexpr const char* FIRE_OFF = "OnFireOff";
    static constexpr const char* FIRE_EXTINGUISHED = "OnFireExtinguished";
    static constexpr const char* FIRE_EXPLODED = "OnExploded";

    /// In thousandths.
    int damagePerFrame = 1;
    /// The emission that each hit of water takes.
    float fadeValue = 1;
    Ref<SceneObject> smokeEffect;
    Event<> onExtinguished;

    static void Describe(Type<Fire>& type);
    /// Every enabled fire.
    static const std::vector<Ref<Fire>>& FireList();

    float Damage() const { return static_cast<float>(damagePerFrame) / 1000; }
    bool IsBurning() const { return ignited && IsEmitting(); }
    bool IsExtinguished() const { return extinguished && !IsEmitting(); }

    virtual void Reset();
    void Ignite();
    void Extinguish();
    void ThrowWaterToFire();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachPhysicsStep() override;
    void WhenHitByParticles(Ref<SceneObject> effectObject) override;

protected:
    virtual void OnIgnite() {}
    virtual void OnExtinguish() {}
    virtual void OnCollidedWithWater() {}

private:
    bool IsEmitting() const { return fireParticles && fireParticles->IsPlaying(); }
    void SetEmission(float rate);

    Ref<ParticleEffect> fireParticles;
    Ref<Collider> fireCollider;
    Ref<SceneObject> smokeInstance;
    float currentEmission = 0;
    float originalEmission = 0;
    float originalSize = 0;
    /// There is no particle effect on its object, so it never burns.
    bool notFound = false;
    bool extinguished = false;
    bool ignited = false;
    /// Nothing reads it.
    [[maybe_unused]] double lastFade = 0;
};

}  // namespace Game::Scripts::Firefighter
