/*
 * Holds three components that move things: one turns an object by pointer drags, one wanders at
 * random, and one pushes rigid bodies away. Their classes are private to this file, so other code
 * reaches them through the names registered at the end and the fields and operations in each
 * Describe. The wanderer keeps itself going through tween callbacks, while the other two act once
 * per call.
 */
#include "foundation/Families.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/interface/events/PointerEvents.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"

namespace {

/// Turns an object about y as the pointer is dragged sideways, and about x as it is dragged up and down.
class RotateOnDrag final : public Component {
public:
    Ref<SceneObject> rotatedObject;
    /// Both are factors; the defaults together turn nothing.
    Vec2 rotationAxis{0, 1};
    Vec2 dragAxis{0, 1};
    Space space = Space::World;
    bool Active = false;

    static void Describe(Type<RotateOnDrag>& type) {
        using R = RotateOnDrag;
        type.Field("rotatedObject", &R::rotatedObject).Field("rotationAxis", &R::rotationAxis);
        type.Field("dragAxis", &R::dragAxis).Field("space", &R::space).Field("Active", &R::Active);
        type.Operation("HandleDrag", &R::HandleDrag);
    }

    // Sideways movement drives y and vertical movement drives x. With both factors at (1, 1), a
    // drag of (10, 4) turns by 4 about x and 10 about y. rotatedObject has to be set by then.
    void HandleDrag(const PointerEvent& eventData) {
        if (!Active) return;
        const Vec2 drag = eventData.delta * dragAxis;
        const Quat turn = FromEuler({rotationAxis.x * drag.y, rotationAxis.y * drag.x, 0});
        const Quat now = rotatedObject->Rotation();
        // Multiplying from the left turns about the world's axes, from the right about the
        // object's own. Each rotation builds on the last, so normalizing keeps rounding errors
        // from adding up.
        rotatedObject->SetRotation(glm::normalize(space == Space::World ? turn * now : now * turn));
    }
};

/// Wanders about its parent's origin, to a new place each second.
class EsphereRandomMotion final : public Component {
public:
    Vec3 randomPositionMultiplier{2, 0, 2};

    static void Describe(Type<EsphereRandomMotion>& type) {
        type.Field("randomPositionMultiplier", &EsphereRandomMotion::randomPositionMultiplier);
    }

    void WhenEnabled() override { Wander(); }
    // Kill is given the object and not one tween, so it covers both the move and the turn.
    void WhenDisabled() override { Tweens::Kill(Owner()); }

private:
    void Wander() {
        // With the default multiplier x and z stay within -2 to 2 and y stays 0, which keeps it on
        // the level.
        const Vec3 offset = Random().InUnitSphere() * randomPositionMultiplier;
        const Ref<SceneObject> parent = Owner()->Parent();
        // The move calls Wander again when it completes, which is what keeps the motion going.
        Tweens::LocalMove(Owner(), offset, 1)
            .SetEase(Ease::Linear)
            .OnComplete({this, &EsphereRandomMotion::Wander});
        Tweens::LookAt(Owner(), (parent ? parent->Position() : Vec3()) + offset, 0.2f);
    }
};

/// Blows the rigid bodies away from itself each time it is enabled.
class explosionScript final : public Component {
public:
    float explosionForce = 0;
    float explosionRange = 0;
    bool Looping = false;
    /// Once the first of its effects has run.
    bool destroyOnEnd = false;
    std::vector<Ref<ParticleEffect>> allParticles;

    static void Describe(Type<explosionScript>& type) {
        using E = explosionScript;
        type.Field("explosionForce", &E::explosionForce).Field("explosionRange", &E::explosionRange);
        type.Field("Looping", &E::Looping).Field("destroyOnEnd", &E::destroyOnEnd);
        type.Field("allParticles", &E::allParticles);
    }

    void WhenEnabled() override {
        for (const Ref<RigidBody> body : FindAll<RigidBody>()) {
            body->AddExplosionForce(explosionForce, Owner()->Position(), explosionRange);
        }
        // Replaces whatever the list held with the effects found now, on each enabling.
        allParticles = Owner()->GetAllInChildren<ParticleEffect>();
        for (const Ref<ParticleEffect> effect : allParticles) effect->looping = Looping;
        // Only the first effect's duration counts: with effects of 2 and 5 seconds the object goes
        // after 2. Without effects it stays.
        if (destroyOnEnd && !allParticles.empty()) Destroy(Owner(), allParticles.front()->duration);
    }
};

}  // namespace

void RegisterMotionBehaviours(TypeRegistry& types) {
    types.Add<RotateOnDrag>("RotateOnDrag");
    types.Add<EsphereRandomMotion>("EsphereRandomMotion");
    types.Add<explosionScript>("explosionScript");
}
