/*
 * Keeps one fire's state and wears its strength down with water. Ignite restores full strength and
 * starts the effect; particle hits and held input lower the emission, and the physics step shrinks
 * the flames or puts the fire out once it is weak. Bus events report hits and extinguishing to the
 * game and the props, while enabled fires are kept in a shared list that the game reads.
 */
#include "minigames/firefighter/Fire.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/input/Input.h"
#include "scripting/services/EventDispatchManager.h"

namespace Game::Scripts::Firefighter {
namespace {

using Tessarin::EventDispatchManager;

// At or below this emission a fire goes out, so an effect must emit more than this to keep
// burning.
constexpr float DyingEmission = 20;
constexpr float SmokeSeconds = 5;

PerRun<std::vector<Ref<Fire>>> fireList;

}  // namespace

void Fire::Describe(Type<Fire>& type) {
    type.Field("damagePerFrame", &Fire::damagePerFrame)
        .Field("fadeValue", &Fire::fadeValue)
        .Field("smokeEffect", &Fire::smokeEffect)
        .Field("onExtinguished", &Fire::onExtinguished);
    type.Property("IsBurning", &Fire::IsBurning);
    type.Operation("Reset", &Fire::Reset)
        .Operation("Ignite", &Fire::Ignite)
        .Operation("Extinguish", &Fire::Extinguish)
        .Operation("ThrowWaterToFire", &Fire::ThrowWaterToFire);
}

const std::vector<Ref<Fire>>& Fire::FireList() {
    return *fireList;
}

void Fire::WhenCreated() {
    fireParticles = Owner()->Get<ParticleEffect>();
    fireCollider = Owner()->Get<Collider>();
    if (!fireParticles) {
        Log::Error("ERROR :: FireOff - Particle System not found on object: {}", Owner()->name);
        notFound = true;
        return;
    }
    // Reset returns to these values, so they are taken before any water changes the effect.
    currentEmission = originalEmission = fireParticles->emissionRate;
    originalSize = fireParticles->startSize.max;
}

void Fire::WhenEnabled() {
    fireList->push_back(this);
}

void Fire::WhenDisabled() {
    std::erase(*fireList, Ref(this));
}

void Fire::Reset() {
    // Smoke from the last extinguishing may still hang there when the fire is reset within its 5
    // seconds.
    Destroy(smokeInstance);
    fireCollider->SetEnabled(false);
    extinguished = ignited = false;
    fireParticles->shape.scale = Vec3(1);
    SetEmission(originalEmission);
    Owner()->SetActive(true);
}

void Fire::Ignite() {
    // Keeps a burning fire from being reset to full strength by a second call.
    if (ignited) return;
    Reset();
    ignited = true;
    fireCollider->SetEnabled(true);
    fireParticles->Play();
    OnIgnite();
}

void Fire::Extinguish() {
    if (extinguished) return;
    // Set first, so that a listener calling Extinguish again returns at once. Flags and effect
    // must both be settled before the events below, because FirefighterGame answers by asking what
    // still burns and counting the extinguished fires.
    extinguished = true;
    ignited = false;
    fireCollider->SetEnabled(false);
    fireParticles->emissionRate = 0;
    fireParticles->Stop();
    fireParticles->Clear();
    if (smokeEffect) {
        smokeInstance = CopyOf(smokeEffect, Owner()->Position(), Quat());
        Destroy(smokeInstance, SmokeSeconds);
    }
    onExtinguished.Raise();
    EventDispatchManager::Instance()->Dispatch(FIRE_EXTINGUISHED, Owner());
    OnExtinguish();
}

void Fire::ThrowWaterToFire() {
    SetEmission(std::max(0.0f, currentEmission - fadeValue));
    OnCollidedWithWater();
    // FirefighterGame takes a little damage off for each of these.
    EventDispatchManager::Instance()->Dispatch(FIRE_OFF, Owner());
}

void Fire::EachPhysicsStep() {
    if (notFound || !IsBurning()) return;
    // Any touch helps a little, wherever it aims: levels are tuned to that.
    if (Input::IsAnyKeyHeld() || !Input::Touches().empty()) ThrowWaterToFire();
    // Checked after the water, so the hit that weakens it enough also ends it. From an emission of
    // 50 with a fadeValue of 1, that is the 30th hit.
    if (currentEmission <= DyingEmission) {
        Extinguish();
        return;
    }
    // Live particles follow the remaining strength: 25 of 50 gives half the original size.
    const Vec3 size(Lerp(0.0f, originalSize, currentEmission / originalEmission));
    for (Particle& particle : fireParticles->particles) particle.startSize = size;
}

void Fire::WhenHitByParticles(Ref<SceneObject> effectObject) {
    if (effectObject->tag == "Water" && IsBurning()) ThrowWaterToFire();
}

void Fire::SetEmission(float rate) {
    currentEmission = rate;
    fireParticles->emissionRate = rate;
}

}  // namespace Game::Scripts::Firefighter
