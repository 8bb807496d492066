#pragma once

#include <deque>

#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Event.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace Game::Scripts::Sniper {

/// The rifle. Its bullets wait unseen at the scope's camera until they are fired.
class SniperController final : public Component {
public:
    /// Has a rigid body, a mesh renderer, a trail renderer and a `SniperBullet`.
    Ref<SceneObject> bulletTemplate;
    /// The bullets' parent.
    Ref<SceneObject> firePoint;
    Ref<VirtualCamera> shotCamera;
    Ref<VirtualCamera> finalShotCamera;
    Ref<MeshRenderer> sniperMesh;
    /// An impulse: the speed is this over the bullet's mass.
    float bulletSpeed = 1.2f;
    int numTries = 3;
    Ref<Camera> mainCam;
    Event<> onShotFired;
    Event<> onLastShotFired;
    Event<> onWinningShotDispatched;

    static void Describe(Type<SniperController>& type);

    const std::deque<Ref<RigidBody>>& Pool() const { return pool; }
    void PopulatePoolSetInactive();
    void RetryPopulate();
    /// Along the main camera's axis. Does nothing when no bullet is left.
    void FireBullet(bool willHitLast);

    void WhenLoaded() override;
    void WhenCreated() override;

private:
    void FollowWithFinalCamera(Ref<SceneObject> bullet);

    std::deque<Ref<RigidBody>> pool;
};

}  // namespace Game::Scripts::Sniper
