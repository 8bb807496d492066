#pragma once

#include "platform/physics/Contacts.h"
#include "scripting/lists/Actions.h"

/// A thing that is found once a collider has stayed in its trigger for long enough, in all.
class HauntedObjectBase : public Component, public TriggerListener {
public:
    /// Seconds.
    float findTime = 2;
    Event<> _onFoundAction;
    Ref<Tessarin::Actions> onFound;
    Ref<Tessarin::Actions> onDiscovered;

    static void Describe(Type<HauntedObjectBase>& type);

    bool IsFound() const { return _found; }
    void TriggerFound();

    void WhenEnabled() override { _remainingTime = findTime; }
    void WhenTriggerEntered(Ref<Collider>) override;
    void WhileInTrigger(Ref<Collider>) override;

protected:
    bool _found = false;
    float _remainingTime = 0;
};

/// Shakes while it is lit, in place of running `onDiscovered`, and must be lit without a break.
class HauntedObject final : public HauntedObjectBase {
public:
    void WhenEnabled() override;
    void WhenTriggerEntered(Ref<Collider>) override;
    void WhenTriggerExited(Ref<Collider>) override;

private:
    Vec3 _originalPosition;
};
