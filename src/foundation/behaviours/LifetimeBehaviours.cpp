#include "foundation/Families.h"
#include "platform/core/MainThread.h"
#include "platform/render/renderers/Renderer.h"

namespace {

class SendEventOnActivate final : public Component {
public:
    Event<> events;

    static void Describe(Type<SendEventOnActivate>& type) {
        type.Field("events", &SendEventOnActivate::events);
    }

    void WhenEnabled() override { events.Raise(); }
};

/// Also when an object above it is deactivated, and when it is destroyed.
class SendEventOnDeactivate final : public Component {
public:
    Event<> events;

    static void Describe(Type<SendEventOnDeactivate>& type) {
        type.Field("events", &SendEventOnDeactivate::events);
    }

    void WhenDisabled() override { events.Raise(); }
};

/// Follows the renderer beside it.
class SendEventOnVisibilityChange final : public Component, public IVisibilityListener {
public:
    Event<> onBecameVisibleEvents;
    Event<> onBecameInvisibleEvents;

    static void Describe(Type<SendEventOnVisibilityChange>& type) {
        type.Field("onBecameVisibleEvents", &SendEventOnVisibilityChange::onBecameVisibleEvents);
        type.Field("onBecameInvisibleEvents", &SendEventOnVisibilityChange::onBecameInvisibleEvents);
    }

    void WhenBecameVisible() override { onBecameVisibleEvents.Raise(); }
    void WhenBecameInvisible() override { onBecameInvisibleEvents.Raise(); }
};

/// Destroys its object `destroyTime` seconds of game time after it starts, with 0 in the next frame, whether
/// or not the object is still active then.
class TimedDestroy final : public Component {
public:
    float destroyTime = 3;

    static void Describe(Type<TimedDestroy>& type) { type.Field("destroyTime", &TimedDestroy::destroyTime); }

    // Not a routine, which would end when the object is deactivated.
    void WhenStarted() override {
        if (destroyTime > 0) return Destroy(Owner(), destroyTime);
        // At once would be the end of this frame; no delay still waits for the next.
        MainThread::Post([owner = Owner()] { Destroy(owner); });
    }
};

class DestroyComponents final : public Component {
public:
    std::vector<Ref<Component>> behaviours;

    static void Describe(Type<DestroyComponents>& type) {
        type.Field("behaviours", &DestroyComponents::behaviours);
        type.Operation("DestroyBehaviours", &DestroyComponents::DestroyBehaviours);
    }

    void DestroyBehaviours() {
        for (const Ref<Component> behaviour : std::exchange(behaviours, {})) Destroy(behaviour);
    }
};

}  // namespace

void RegisterLifetimeBehaviours(TypeRegistry& types) {
    types.Add<SendEventOnActivate>("SendEventOnActivate");
    types.Add<SendEventOnDeactivate>("SendEventOnDeactivate");
    types.Add<SendEventOnVisibilityChange>("SendEventOnVisibilityChange");
    types.Add<TimedDestroy>("TimedDestroy");
    types.Add<DestroyComponents>("DestroyComponents");
}
