/*
 * Supplies the default waited step, which goes straight on to the next action, and the wait that
 * can be stopped.
 */
#include "scripting/lists/IAction.h"

#include "platform/core/Time.h"

namespace Tessarin::Core {

Routine IAction::Execute(Ref<SceneObject>, ActionArray, int) {
    co_yield NextAction;
}

Routine StoppableAction::Hold(float seconds) {
    // Without this, a stop left from an earlier run would end the new wait at once.
    forceStop.Clear();
    if (seconds >= 0) co_yield WaitPast{Time::ExactNow() + seconds, &forceStop};
    co_yield NextAction;
}

}  // namespace Tessarin::Core
