/*
 * Igniters that react to the pointer over their object, some of them together with a key. The
 * mouse callbacks either fire at once or just note in isMouseOver that the pointer is there, and
 * EachFrame then joins that note with the state of the key. The last igniter needs no such note:
 * it looks under the pointer at the moment its key is released.
 */
#include "actions/Families.h"
#include "actions/HookedCamera.h"
#include "actions/igniters/KeyHoldIgniter.h"
#include "platform/content/TypeRegistry.h"
#include "platform/physics/Contacts.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

class IgniterMouseEnter final : public Igniter, public MouseListener {
    void WhenMouseEntered() override { ExecuteTrigger(); }
};

class IgniterMouseExit final : public Igniter, public MouseListener {
    void WhenMouseExited() override { ExecuteTrigger(); }
};

class IgniterHoverPressKey final : public Igniter, public MouseListener {
public:
    KeyCode keyCode = KeyCode::E;

    static void Describe(Type<IgniterHoverPressKey>& type) {
        using I = IgniterHoverPressKey;
        type.Field("keyCode", &I::keyCode).Property("isMouseOver", &I::isMouseOver);
    }

    void WhenMouseEntered() override { isMouseOver = true; }
    void WhenMouseExited() override { isMouseOver = false; }
    void EachFrame() override {
        // Only the frame in which the key goes down counts, so a key already held when the pointer
        // arrives does not fire.
        if (isMouseOver && Input::WentDown(keyCode)) ExecuteTrigger();
    }

private:
    bool isMouseOver = false;
};

class IgniterHoverHoldKey final : public KeyHoldIgniter, public MouseListener {
public:
    IgniterHoverHoldKey() : KeyHoldIgniter(KeyCode::E) {}

    static void Describe(Type<IgniterHoverHoldKey>& type) {
        type.Property("isMouseOver", &IgniterHoverHoldKey::isMouseOver);
    }

    void WhenMouseEntered() override { isMouseOver = true; }
    // Leaving also drops the press. The base's EachFrame is not called while the pointer is away
    // and could not see the key being released, so a hold begun earlier might otherwise carry over
    // to the next visit.
    void WhenMouseExited() override { isMouseOver = isPressing = false; }
    void EachFrame() override {
        // The base does the timing of the hold and is given frames only while the pointer is over
        // the object.
        if (isMouseOver) KeyHoldIgniter::EachFrame();
    }

private:
    bool isMouseOver = false;
};

/// Fires when the key is let go with the pointer on a collider of its own object.
class IgniterCursorRaycast final : public Igniter {
public:
    KeyCode key = KeyCode::Mouse0;
    VariableProperty storeCollider;

    static void Describe(Type<IgniterCursorRaycast>& type) {
        using I = IgniterCursorRaycast;
        type.Field("key", &I::key).Field("storeCollider", &I::storeCollider);
    }

    void EachFrame() override {
        // The look under the pointer is made only in the frame of the release; in other frames hit
        // stays empty and the method returns below.
        const std::optional<RayHit> hit = Input::WentUp(key) ? HitUnderPointer() : std::nullopt;
        if (!hit || hit->collider->Owner() != Owner()) return;
        // The object that was hit is the owner, as just tested, so Owner() can be stored for it.
        // This comes before the trigger, so that its actions can read the variable.
        storeCollider.Set(Owner(), Owner());
        ExecuteTrigger();
    }
};

}  // namespace

void RegisterColliderIgniters(TypeRegistry& types) {
    types.Add<IgniterMouseEnter, Igniter>("IgniterMouseEnter");
    types.Add<IgniterMouseExit, Igniter>("IgniterMouseExit");
    types.Add<IgniterHoverPressKey, Igniter>("IgniterHoverPressKey");
    // Names its direct parent as the base, where the other igniters name Igniter.
    types.Add<IgniterHoverHoldKey, KeyHoldIgniter>("IgniterHoverHoldKey");
    types.Add<IgniterCursorRaycast, Igniter>("IgniterCursorRaycast");
}

}  // namespace Tessarin::Core
