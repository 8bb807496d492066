/*
 * Actions that delay the rest of a list. Three of them work out a number of seconds and return the
 * inherited Hold for it, so they contain no waiting loop of their own. The last one counts frame
 * ends instead and does not depend on a length of time.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Random.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

/// Holds the list for `waitTime` seconds of game time.
class ActionWait final : public StoppableAction {
public:
    float waitTime = 0;

    static void Describe(Type<ActionWait>& type) {
        type.Field("waitTime", &ActionWait::waitTime).ShortForm(MainField<&ActionWait::waitTime>);
    }

    // Not a coroutine itself: it hands back the routine made by Hold, which does the waiting.
    Routine Execute(Ref<SceneObject>, ActionArray, int) override { return Hold(waitTime); }
};

class ActionRandomWait final : public StoppableAction {
public:
    float waitTimeMin = 0.1f;
    float waitTimeMax = 1.5f;

    static void Describe(Type<ActionRandomWait>& type) {
        type.Field("waitTimeMin", &ActionRandomWait::waitTimeMin)
            .Field("waitTimeMax", &ActionRandomWait::waitTimeMax);
    }

    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        // Drawn once for each run, so a list that repeats gets a new length on each pass. With the
        // defaults it lies between 0.1 and 1.5 seconds.
        return Hold(Random().Range(waitTimeMin, waitTimeMax));
    }
};

/// Waits `waitTime` times a variable's number; a missing one counts as 0.
class ActionWaitScalable final : public StoppableAction {
public:
    VariableProperty variable;
    float waitTime = 0;

    static void Describe(Type<ActionWaitScalable>& type) {
        type.Field("variable", &ActionWaitScalable::variable)
            .Field("waitTime", &ActionWaitScalable::waitTime);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // A waitTime of 2 and a variable of 1.5 hold the list for 3 seconds. A missing variable
        // gives 2 * 0 = 0, not the plain waitTime.
        return Hold(waitTime * variable.GetNumber(target));
    }
};

/// Goes on at the end of the next frame.
class ActionWaitForNextFrame final : public IAction {
public:
    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        // The first yield lasts to the end of the frame in which the action starts, and the second
        // to the end of the one after it. With a single yield the list would go on within the
        // starting frame.
        co_yield EndOfFrame{};
        co_yield EndOfFrame{};
    }
};

}  // namespace

void RegisterWaitActions(TypeRegistry& types) {
    types.Add<ActionWait, IAction>("ActionWait");
    types.Add<ActionRandomWait, IAction>("ActionRandomWait");
    types.Add<ActionWaitScalable, IAction>("ActionWaitScalable");
    types.Add<ActionWaitForNextFrame, IAction>("ActionWaitForNextFrame");
}

}  // namespace Tessarin::Core
