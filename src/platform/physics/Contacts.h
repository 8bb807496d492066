#pragma once

#include "platform/physics/Collider.h"

// A component hears of contacts by also deriving from one of these. It must be enabled, and be on the
// collider's object or on that of the collider's rigid body.
//
// Notices come after each physics step, those that end first, each kind in the order in which the colliders
// were enabled. A handler may destroy or disable anything. Disabling a collider ends its contacts in the next
// step; one that is destroyed goes without a notice.

/// Overlaps in which one collider is a trigger, and one has a rigid body or is a capsule mover.
class TriggerListener {
public:
    virtual void WhenTriggerEntered(Ref<Collider> /*other*/) {}
    /// In each later step.
    virtual void WhileInTrigger(Ref<Collider> /*other*/) {}
    virtual void WhenTriggerExited(Ref<Collider> /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Collision {
    /// The other collider, and the object of its rigid body or else its own.
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
};

/// Contacts of two solid colliders, of which one is on a rigid body that is not kinematic.
class CollisionListener {
public:
    virtual void WhenCollisionEntered(const Collision&) {}
    /// In each later step.
    virtual void WhileColliding(const Collision&) {}
    virtual void WhenCollisionExited(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

/// The mouse, or the first finger, over the nearest collider that the main camera sees there. These come
/// early in each frame, whatever the time scale and whatever interface lies in between.
class MouseListener {
public:
    virtual void WhenMouseEntered() {}
    /// In each later frame.
    virtual void WhileMouseOver() {}
    virtual void WhenMouseExited() {}
    virtual void WhenMousePressed() {}

protected:
    ~MouseListener() = default;
};

namespace Detail {
/// The collider's object, then its rigid body's if that is another.
std::array<Ref<SceneObject>, 2> ListeningObjects(const Collider& collider);
}  // namespace Detail

/// Calls `hook` with each `Listener` that hears for `collider`.
template <class Listener, class Hook>
void NotifyListeners(const Collider& collider, Hook&& hook) {
    for (const Ref<SceneObject> object : Detail::ListeningObjects(collider)) {
        if (!object) continue;
        object->Notify([&](Component& component) {
            if (auto* listener = dynamic_cast<Listener*>(&component)) hook(*listener);
        });
    }
}
