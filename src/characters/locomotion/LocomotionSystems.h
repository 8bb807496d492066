#pragma once

#include "characters/locomotion/ILocomotionSystem.h"

namespace Tessarin::Characters {

class LocomotionSystemDirectional final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    LOCOMOTION_SYSTEM Update() override;

    Vec3 desiredDirection;
    /// What it turns to while it has no direction.
    TargetRotation targetRotation;
};

/// Goes along `desiredDirection` while it turns at the share `rotationY` of its full rate.
class LocomotionSystemTank final : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    LOCOMOTION_SYSTEM Update() override;

    Vec3 desiredDirection;
    float rotationY = 0;
};

/// Turns on the spot.
class LocomotionSystemRotation final : public ILocomotionSystem {
public:
    static constexpr float ERROR_MARGIN = 0.1f;

    using ILocomotionSystem::ILocomotionSystem;

    LOCOMOTION_SYSTEM Update() override;

    Vec3 desiredDirection;
};

/// What the systems that may use the navigation mesh share.
class NavigatingSystem : public ILocomotionSystem {
public:
    using ILocomotionSystem::ILocomotionSystem;

    void OnDispose() override { ReleaseAgent(); }

protected:
    /// Sends the agent there. False, with the agent released, if the character has none or there is no path.
    bool Navigate(Vec3 destination);
    /// Keeps the agent's speeds those of the character.
    void PaceAgent();
};

/// Walks to a point.
class LocomotionSystemTarget final : public NavigatingSystem {
public:
    using NavigatingSystem::NavigatingSystem;

    void SetTarget(Vec3 position, TargetRotation rotation, float threshold, Callback<> callback);
    void Stop(TargetRotation rotation, Callback<> callback);

    LOCOMOTION_SYSTEM Update() override;

private:
    float WalkStraight();
    float FollowPath();

    bool move = false;
    bool usingNavmesh = false;
    Vec3 targetPosition;
    TargetRotation targetRotation;
    float stopThreshold = STOP_THRESHOLD;
    Callback<> onFinishCallback;
};

/// Sets off after an object that is beyond `maxRadius`, and stops within `minRadius`.
class LocomotionSystemFollow final : public NavigatingSystem {
public:
    using NavigatingSystem::NavigatingSystem;

    void SetFollow(Ref<SceneObject> transform, float min, float max);

    LOCOMOTION_SYSTEM Update() override;

private:
    bool isFollowing = false;
    Ref<SceneObject> targetTransform;
    float minRadius = 0;
    float maxRadius = 0;
};

}  // namespace Tessarin::Characters
