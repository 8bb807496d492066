#include "scripting/lists/IAction.h"

#include "platform/core/Time.h"

namespace Tessarin::Core {

Routine IAction::Execute(Ref<SceneObject>, ActionArray, int) {
    co_yield NextAction;
}

Routine StoppableAction::Hold(float seconds) {
    forceStop = false;
    const double end = Time::ExactNow() + seconds;
    while (Time::ExactNow() <= end && !forceStop) co_yield NextFrame{};
    co_yield NextAction;
}

}  // namespace Tessarin::Core
