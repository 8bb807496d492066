/*
 * Keeps a queue of hidden bullets and fires them one by one. `PopulatePoolSetInactive` makes the
 * copies, and `FireBullet` takes the front one, shows it, pushes it and starts its lifetime. The
 * caller says whether the shot will win, which decides the trail and the final camera's target.
 */
#include "minigames/sniper/SniperController.h"

#include "minigames/sniper/SniperBullet.h"
#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/render/renderers/LineRenderer.h"

namespace Game::Scripts::Sniper {

void SniperController::Describe(Type<SniperController>& type) {
    using S = SniperController;
    type.Field("bulletTemplate", &S::bulletTemplate).Field("firePoint", &S::firePoint);
    type.Field("shotCamera", &S::shotCamera).Field("finalShotCamera", &S::finalShotCamera);
    type.Field("sniperMesh", &S::sniperMesh).Field("bulletSpeed", &S::bulletSpeed);
    type.Field("numTries", &S::numTries).Field("mainCam", &S::mainCam);
    type.Field("onShotFired", &S::onShotFired).Field("onLastShotFired", &S::onLastShotFired);
    type.Field("onWinningShotDispatched", &S::onWinningShotDispatched);
    type.Operation("PopulatePoolSetInactive", &S::PopulatePoolSetInactive);
    type.Operation("RetryPopulate", &S::RetryPopulate).Operation("FireBullet", &S::FireBullet);
}

void SniperController::WhenLoaded() {
    if (!sniperMesh) sniperMesh = Owner()->Get<MeshRenderer>();
}

void SniperController::WhenCreated() {
    PopulatePoolSetInactive();
    mainCam = Camera::Main();
}

void SniperController::PopulatePoolSetInactive() {
    for (int i = 0; i < numTries; ++i) {
        const auto bullet = CopyOf(bulletTemplate, shotCamera->Owner()->Position(), Quat(), firePoint);
        bullet->Get<MeshRenderer>()->SetEnabled(false);
        pool.push_back(bullet->Get<RigidBody>());
        // Each copy replaces the one before, so the camera ends up on the last bullet in the
        // queue, which is also the last to be fired.
        FollowWithFinalCamera(bullet);
    }
}

void SniperController::RetryPopulate() {
    // Emptied first, so that the pool holds `numTries` bullets again and not the leftovers as
    // well.
    pool.clear();
    PopulatePoolSetInactive();
}

void SniperController::FireBullet(bool willHitLast) {
    if (pool.empty()) return;
    const Ref<RigidBody> body = pool.front();
    pool.pop_front();
    const Ref<SceneObject> bullet = body->Owner();
    bullet->Get<MeshRenderer>()->SetEnabled(true);
    // A winning shot may come before the last bullet, so the camera has to be moved to this one.
    if (willHitLast) FollowWithFinalCamera(bullet);
    bullet->Get<TrailRenderer>()->SetEnabled(willHitLast);
    body->AddForce(mainCam->Owner()->Forward() * bulletSpeed, ForceMode::Impulse);
    // The lifetime counts from the shot, so bullets can wait in the pool for as long as needed.
    bullet->Get<SniperBullet>()->Dispatch();
    onShotFired.Raise();
    // Raised in the same call that fires the last bullet, while it is still on its way.
    if (pool.empty()) onLastShotFired.Raise();
}

void SniperController::FollowWithFinalCamera(Ref<SceneObject> bullet) {
    finalShotCamera->follow = bullet;
    finalShotCamera->lookAt = bullet;
}

}  // namespace Game::Scripts::Sniper
