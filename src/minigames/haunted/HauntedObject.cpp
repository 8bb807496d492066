/*
 * Counts down the time that a collider spends in the trigger and reports the find once it runs
 * out. The base only pauses the countdown on leaving, while HauntedObject starts it afresh and
 * shakes in the meantime.
 */
#include "minigames/haunted/HauntedObject.h"

#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

void HauntedObjectBase::Describe(Type<HauntedObjectBase>& type) {
    using H = HauntedObjectBase;
    type.Field("findTime", &H::findTime)
        .Field("onFound", &H::onFound)
        .Field("onDiscovered", &H::onDiscovered);
    type.Property("_found", &H::_found).Operation("TriggerFound", &H::TriggerFound);
}

void HauntedObjectBase::TriggerFound() {
    // Set before the actions and the event run, so that whatever they call already sees the object
    // as found.
    _found = true;
    if (onFound) onFound->Execute(Owner());
    _onFoundAction.Raise();
}

void HauntedObjectBase::WhenTriggerEntered(Ref<Collider>) {
    if (!_found && onDiscovered) onDiscovered->Execute();
}

void HauntedObjectBase::WhileInTrigger(Ref<Collider>) {
    if (_found) return;
    _remainingTime -= Time::Delta();
    if (_remainingTime <= 0) TriggerFound();
}

void HauntedObject::WhenEnabled() {
    HauntedObjectBase::WhenEnabled();
    _originalPosition = Owner()->Position();
}

void HauntedObject::WhenTriggerEntered(Ref<Collider>) {
    if (!_found) Tweens::ShakePosition(Owner(), 0.5f, 0.02f, 10, 5).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void HauntedObject::WhenTriggerExited(Ref<Collider>) {
    Tweens::Kill(Owner());
    // Ending the endless shake leaves the object wherever it was in its swing, so it is put back.
    Owner()->SetPosition(_originalPosition);
    _remainingTime = findTime;
}
