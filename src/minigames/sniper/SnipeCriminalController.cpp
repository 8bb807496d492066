/*
 * Answers a hit on a person: listeners of `onHit` are told first, then the effects and the
 * animation play, and the bullet is destroyed.
 */
#include "minigames/sniper/SnipeCriminalController.h"

#include "platform/content/Type.h"

namespace Game::Scripts::Sniper {

void SnipeCriminalController::Describe(Type<SnipeCriminalController>& type) {
    using S = SnipeCriminalController;
    type.Field("hitParticle", &S::hitParticle).Field("dizzyParticle", &S::dizzyParticle);
    type.Field("criminalAnimator", &S::criminalAnimator).Field("onHit", &S::onHit);
}

void SnipeCriminalController::WhenLoaded() {
    if (!criminalAnimator) criminalAnimator = Owner()->Get<Animator>();
}

void SnipeCriminalController::WhenTriggerEntered(Ref<Collider> other) {
    const Ref<SceneObject> bullet = other->Owner();
    onHit.Raise();
    hitParticle->Owner()->SetPosition(bullet->Position());
    hitParticle->Play();
    criminalAnimator->SetTrigger("onHit");
    dizzyParticle->Owner()->SetActive(true);
    // Comes last, since the particle needs the bullet's position. Its destruction also lets the
    // manager fire again.
    Destroy(bullet);
}

}  // namespace Game::Scripts::Sniper
