#pragma once

#include "platform/core/SceneObject.h"
#include "platform/tween/Curve.h"
#include "scripting/core/Namespaces.h"

class Camera;

namespace Tessarin::Characters {

class CharacterLocomotion;

/// What moved a character in a frame.
DESCRIBED_ENUM(LOCOMOTION_SYSTEM, CharacterController, NavigationMeshAgent);

/// The hooked camera, or else the main one. Raises an error if there is none.
const ::Camera& MainCamera();
/// Right and up on the screen as a direction on the ground.
Vec3 AsSeenByCamera(Vec2 input);

/// Moves a character for one kind of command. Its locomotion owns it.
class ILocomotionSystem {
public:
    static inline const Vec3 HORIZONTAL_PLANE{1, 0, 1};
    static constexpr const char* AXIS_MOUSE_X = "Mouse X";
    static constexpr const char* AXIS_MOUSE_Y = "Mouse Y";
    static constexpr float SLOW_THRESHOLD = 1;
    static constexpr float STOP_THRESHOLD = 0.05f;
    static constexpr float SLIDING_SMOOTH = 0.35f;

    /// A rotation to end in, or none.
    using TargetRotation = std::optional<Quat>;

    /// Where the character was last turned to face, and the point that it faced.
    struct DirectionData {
        Vec3 direction;
        Vec3 target;
    };

    explicit ILocomotionSystem(CharacterLocomotion& locomotion) : characterLocomotion(locomotion) {}
    virtual ~ILocomotionSystem() = default;

    /// Ends dashes and root movements. Every system calls this first. The frame is never of zero length.
    virtual LOCOMOTION_SYSTEM Update();
    virtual void OnDispose() {}

    void Dash(Vec3 direction, float impulse, float duration, float drag);
    /// The curves run over the times 0 to 1, and give the whole distance so far in the character's axes.
    void RootMovement(float impulse, float duration, float gravityInfluence, const Curve& forward,
                      const Curve& sides, const Curve& vertical);

    Vec3 aimDirection;
    Vec3 movementDirection;
    float pivotSpeed = 0;
    bool isSliding = false;
    bool isDashing = false;
    bool isRootMoving = false;
    /// What the curves moved it by in the last frame, over that frame.
    Vec3 rootMoveVelocity;

protected:
    virtual void UpdateAnimationConstraints(Vec3& direction, Quat& rotation);
    virtual void UpdateSliding();

    SceneObject& Self() const;
    float CalculateSpeed(Vec3 direction) const;
    /// This frame's rotation, on the way to where the character is to face.
    Quat UpdateRotation(Vec3 direction);
    Quat TurnedTowards(Quat target) const;
    /// Moves the capsule at `velocity`, unless a slide, a dash or a root movement has taken over, and lets it
    /// rise or fall.
    void Move(Vec3 velocity);
    /// Walks along `direction` on the level, with the turning that goes with it.
    void Walk(Vec3 direction);
    /// Only lets it rise or fall.
    void Stand();
    void ReleaseAgent();

    CharacterLocomotion& characterLocomotion;

private:
    /// Zero where there is nothing to face.
    Vec3 FaceDirection(Vec3 movement) const;
    void UpdateRootMovement(Vec3 verticalMovement);

    Vec3 slideDirection;

    Vec3 dashVelocity;
    float dashStartTime = -100;
    float dashDuration = 10;
    float dashDrag = 0;

    Curve rootMoveCurveForward;
    Curve rootMoveCurveSides;
    Curve rootMoveCurveVertical;
    // How far the curves have taken it so far.
    float rootMoveDeltaForward = 0;
    float rootMoveDeltaSides = 0;
    float rootMoveDeltaVertical = 0;
    float rootMoveStartTime = -100;
    float rootMoveImpulse = 0;
    float rootMoveGravity = 0;
    float rootMoveDuration = 0;
    float slidingValue = 0;
    float slidingSpeed = 0;
    DirectionData directionData;
};

}  // namespace Tessarin::Characters
