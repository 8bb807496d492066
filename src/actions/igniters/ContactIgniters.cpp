/*
 * Turns physics contacts into trigger runs, mostly in two layers. A filter decides through Accepts
 * which objects count and through StoreAndFire what happens to them, and a listener template on
 * top of it calls both when a contact begins, ends or lasts. Most of the final classes just pair a
 * filter with a listener. Some player igniters stand outside this scheme and test the collider
 * themselves. Wherever variables are written, this comes before the trigger runs.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/RigidBody.h"
#include "scripting/core/Hooks.h"
#include "scripting/triggers/Igniter.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

/// Can write its own object and the other one of a contact into variables.
class ContactIgniter : public Igniter {
public:
    VariableProperty storeSelf;
    VariableProperty storeCollider;

    static void Describe(Type<ContactIgniter>& type) {
        type.Base<Igniter>().Field("storeSelf", &ContactIgniter::storeSelf);
        type.Field("storeCollider", &ContactIgniter::storeCollider);
    }

protected:
    void Store(Ref<SceneObject> other) const {
        storeSelf.Set(Owner());
        storeCollider.Set(other);
    }

    void StoreAndFire(Ref<SceneObject> other) {
        // Stored first, so that the actions started by the trigger already see this contact's
        // objects.
        Store(other);
        ExecuteTrigger(other);
    }
};

/// Accepts the object of `otherCollider`, or any if that is none.
class ColliderFilter : public ContactIgniter {
public:
    Ref<Collider> otherCollider;

    static void Describe(Type<ColliderFilter>& type) {
        type.Base<ContactIgniter>().Field("otherCollider", &ColliderFilter::otherCollider);
    }

protected:
    // Compares objects and not colliders, so a contact through another collider of the same object
    // passes too.
    bool Accepts(Ref<SceneObject> other) const { return !otherCollider || otherCollider->Owner() == other; }
};

class VolumeTagFilter : public ContactIgniter {
public:
    std::string objectWithTag;

    static void Describe(Type<VolumeTagFilter>& type) {
        type.Base<ContactIgniter>().Field("objectWithTag", &VolumeTagFilter::objectWithTag);
    }

protected:
    /// An object without a tag does not have the empty one.
    bool Accepts(Ref<SceneObject> other) const { return !other->tag.empty() && other->tag == objectWithTag; }
};

// The same rule as in VolumeTagFilter under another field name. An empty withTag matches nothing:
// untagged objects fail the first test, and tagged ones the second.
class CollisionTagFilter : public ContactIgniter {
public:
    std::string withTag;

    static void Describe(Type<CollisionTagFilter>& type) {
        type.Base<ContactIgniter>().Field("withTag", &CollisionTagFilter::withTag);
    }

protected:
    bool Accepts(Ref<SceneObject> other) const { return !other->tag.empty() && other->tag == withTag; }
};

/// Gives its object a rigid body, so that it also notices colliders that have none.
template <class Filter>
class Volume : public Filter, public TriggerListener {
public:
    void WhenStarted() override {
        // Written with this-> because Owner comes from a base that depends on Filter, where the
        // compiler does not look for a bare name.
        SceneObject& object = *this->Owner();
        // A body that is already there keeps its settings. A new one is made kinematic, so that
        // gravity and collisions do not start to move the object.
        if (!object.Get<RigidBody>()) object.Add<RigidBody>()->isKinematic = true;
    }
};

template <class Filter>
class VolumeEnter : public Volume<Filter> {
public:
    // The variables are written even for a collider that the filter rejects.
    void WhenTriggerEntered(Ref<Collider> other) override {
        this->Store(other->Owner());
        if (this->Accepts(other->Owner())) this->ExecuteTrigger(other->Owner());
    }
};

class IgniterTriggerEnter final : public VolumeEnter<ColliderFilter> {};
class IgniterTriggerEnterTag final : public VolumeEnter<VolumeTagFilter> {};

class IgniterTriggerExit final : public Volume<ColliderFilter> {
public:
    void WhenTriggerExited(Ref<Collider> other) override {
        // Here a rejected object leaves the variables as they were, unlike in VolumeEnter.
        if (Accepts(other->Owner())) StoreAndFire(other->Owner());
    }
};

class IgniterTriggerExitTag final : public Volume<VolumeTagFilter> {
public:
    void WhenTriggerExited(Ref<Collider> other) override {
        // An empty tag lets any object through on exit. It needs this test of its own, because
        // Accepts refuses every object when the tag is empty.
        if (objectWithTag.empty() || Accepts(other->Owner())) StoreAndFire(other->Owner());
    }
};

/// Accepts the player, and stores nothing.
class PlayerFilter : public Igniter {
protected:
    // Compares with the marked object itself, so a collider that belongs to a different object,
    // even one beneath the player, does not pass.
    static bool Accepts(Ref<SceneObject> other) { return other == HookPlayer::Marked(); }
    // Has the same name as the method in ContactIgniter, so that StayTimeout can be built on
    // either kind of filter.
    void StoreAndFire(Ref<SceneObject> other) { ExecuteTrigger(other); }
};

/// Fires once for each entry that lasts longer than `duration`.
template <class Filter>
class StayTimeout : public Filter, public TriggerListener {
public:
    float duration = 2;

    static void Describe(Type<StayTimeout>& type) {
        // The word template is required because the type of the argument depends on Filter;
        // without it the compiler would read the < as a comparison.
        type.template Base<Filter>().Field("duration", &StayTimeout::duration);
    }

    void WhenTriggerEntered(Ref<Collider> other) override {
        if (!this->Accepts(other->Owner())) return;
        // One clock and one flag serve all objects, so each accepted entry starts the timing
        // afresh. With a duration of 2, entries at 10 and 11 lead to a single run after 13, not
        // after 12.
        startTime = Time::Now();
        hasBeenExecuted = false;
    }

    void WhenTriggerExited(Ref<Collider> other) override {
        // An exit also restarts the clock, so an accepted object that stays behind is timed from
        // here. The flag is left alone: if the trigger has fired, only a new entry allows another
        // run.
        if (this->Accepts(other->Owner())) startTime = Time::Now();
    }

    void WhileInTrigger(Ref<Collider> other) override {
        // The time must be past the limit, not just at it: after an entry at 10 with a duration of
        // 2, nothing happens at exactly 12.
        if (hasBeenExecuted || !this->Accepts(other->Owner()) || Time::Now() <= startTime + duration) return;
        // Set before firing, so that a call back into this method while the trigger runs finds the
        // work done.
        hasBeenExecuted = true;
        this->StoreAndFire(other->Owner());
    }

private:
    float startTime = 0;
    bool hasBeenExecuted = false;
};

class IgniterTriggerStayTimeout final : public StayTimeout<ColliderFilter> {};
class IgniterPlayerStayTimeout final : public StayTimeout<PlayerFilter> {};

class IgniterPlayerEnter final : public Igniter, public TriggerListener {
public:
    void WhenTriggerEntered(Ref<Collider> other) override {
        if (IsColliderPlayer(other)) ExecuteTrigger(other->Owner());
    }
};

class IgniterPlayerExit final : public Igniter, public TriggerListener {
public:
    void WhenTriggerExited(Ref<Collider> other) override {
        if (IsColliderPlayer(other)) ExecuteTrigger(other->Owner());
    }
};

// The contact callbacks only keep playerInside up to date, and EachFrame does the firing. The key
// has to go down while the player is inside; one held since before the entry does not count.
class IgniterPlayerEnterPressKey final : public Igniter, public TriggerListener {
public:
    KeyCode keyCode = KeyCode::None;

    static void Describe(Type<IgniterPlayerEnterPressKey>& type) {
        type.Field("keyCode", &IgniterPlayerEnterPressKey::keyCode);
    }

    void WhenTriggerEntered(Ref<Collider> other) override {
        if (IsColliderPlayer(other)) playerInside = true;
    }

    void WhenTriggerExited(Ref<Collider> other) override {
        if (IsColliderPlayer(other)) playerInside = false;
    }

    void EachFrame() override {
        // The mark is looked up at the time of the press, because the trigger runs for that object
        // and not for a collider remembered from the entry.
        if (playerInside && Input::WentDown(keyCode) && HookPlayer::Marked())
            ExecuteTrigger(HookPlayer::Marked());
    }

private:
    bool playerInside = false;
};

// For contacts reported as collisions, not as triggers. It adds no rigid body, unlike Volume, so
// the object's physics setup stays as content made it.
template <class Filter>
class CollisionEnter : public Filter, public CollisionListener {
public:
    void WhenCollisionEntered(const Collision& collision) override {
        if (this->Accepts(collision.object)) this->StoreAndFire(collision.object);
    }
};

// Kept apart from CollisionEnter because each overrides just one callback, so an igniter made from
// one stays silent at the other end of the contact.
template <class Filter>
class CollisionExit : public Filter, public CollisionListener {
public:
    void WhenCollisionExited(const Collision& collision) override {
        if (this->Accepts(collision.object)) this->StoreAndFire(collision.object);
    }
};

class IgniterCollisionEnter final : public CollisionEnter<ColliderFilter> {};
class IgniterCollisionExit final : public CollisionExit<ColliderFilter> {};
class IgniterCollisionEnterTag final : public CollisionEnter<CollisionTagFilter> {};
// Follows Accepts alone, so an empty tag fires for nothing here, whereas IgniterTriggerExitTag
// takes it to mean any object.
class IgniterCollisionExitTag final : public CollisionExit<CollisionTagFilter> {};

}  // namespace

// Only the final classes are registered. The filters and listener templates are building blocks
// with no name in the registry, so a new pairing needs a class above and a line here.
void RegisterContactIgniters(TypeRegistry& types) {
    types.Add<IgniterTriggerEnter, Igniter>("IgniterTriggerEnter");
    types.Add<IgniterTriggerExit, Igniter>("IgniterTriggerExit");
    types.Add<IgniterTriggerEnterTag, Igniter>("IgniterTriggerEnterTag");
    types.Add<IgniterTriggerExitTag, Igniter>("IgniterTriggerExitTag");
    types.Add<IgniterTriggerStayTimeout, Igniter>("IgniterTriggerStayTimeout");
    types.Add<IgniterPlayerEnter, Igniter>("IgniterPlayerEnter");
    types.Add<IgniterPlayerExit, Igniter>("IgniterPlayerExit");
    types.Add<IgniterPlayerStayTimeout, Igniter>("IgniterPlayerStayTimeout");
    types.Add<IgniterPlayerEnterPressKey, Igniter>("IgniterPlayerEnterPressKey");
    types.Add<IgniterCollisionEnter, Igniter>("IgniterCollisionEnter");
    types.Add<IgniterCollisionExit, Igniter>("IgniterCollisionExit");
    types.Add<IgniterCollisionEnterTag, Igniter>("IgniterCollisionEnterTag");
    types.Add<IgniterCollisionExitTag, Igniter>("IgniterCollisionExitTag");
}

}  // namespace Tessarin::Core
