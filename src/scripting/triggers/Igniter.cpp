/*
 * Passes an event on to the trigger if there is one, putting the igniter's own object in place of
 * a missing target.
 */
#include "scripting/triggers/Igniter.h"

#include "scripting/core/Hooks.h"
#include "scripting/triggers/Trigger.h"

namespace Tessarin::Core {

void Igniter::Describe(Type<Igniter>& type) {
    type.Field("trigger", &Igniter::trigger);
}

void Igniter::ExecuteTrigger(Ref<SceneObject> target, const Parameters& parameters) {
    if (trigger) trigger->Execute(target ? target : Owner(), parameters);
}

// The null test comes first, so no collider can ever match an absent player.
bool Igniter::IsColliderPlayer(Ref<Component> collider) {
    return collider && collider->Owner() == HookPlayer::Marked();
}

}  // namespace Tessarin::Core
