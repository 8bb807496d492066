/*
 * Supplies actions that move or turn a scene object smoothly. MotionAction holds the common
 * course: Execute asks the derived class for a Goal through GoalOf, and Travel eases the object
 * towards it frame by frame. The derived classes hold no motion code; they work out a world
 * placement once, at the start, so a target that moves later is not followed.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "scripting/core/Easing.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

/// Eases an object to a new placement over `duration` seconds of game time. Stopping leaves it where it is.
class MotionAction : public StoppableAction {
public:
    TargetSceneObject target;
    NumberProperty duration{1};
    Easing::EaseType easing = Easing::EaseType::QuadInOut;

    static void Describe(Type<MotionAction>& type) {
        using A = MotionAction;
        type.Base<IAction>().Field("target", &A::target).Field("duration", &A::duration);
        type.Field("easing", &A::easing);
    }

    Routine Execute(Ref<SceneObject> invoker, ActionArray, int) final {
        // Drops a stop request from an earlier run, which would end this one after its first
        // frame.
        forceStop.Clear();
        if (const Ref<SceneObject> object = target.GetSceneObject(invoker))
            co_yield Travel(object, GoalOf(*object, invoker), duration.GetValue(invoker));
        co_yield NextAction;
    }

protected:
    /// In the world. What is left out stays untouched.
    struct Goal {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
    };

    // Called once per run, before the object has moved, so `object` still shows its starting
    // placement.
    virtual Goal GoalOf(const SceneObject& object, Ref<SceneObject> invoker) const = 0;

private:
    Routine Travel(Ref<SceneObject> object, Goal goal, float seconds) {
        const Vec3 fromPosition = object->Position();
        const Quat fromRotation = object->Rotation();
        const double start = Time::ExactNow();
        // With a duration of 0 or less the loop is skipped, which also rules out a division by
        // zero, and the goal is set directly.
        while (Time::ExactNow() - start < seconds) {
            // Progress from 0 up to just below 1. Half a second into a two-second move gives 0.25;
            // QuadInOut turns that into a share of 0.125, so a move from x = 0 to x = 8 stands at
            // x = 1.
            const auto t = static_cast<float>((Time::ExactNow() - start) / seconds);
            const float share = Easing::GetEase(easing, 0, 1, t);
            // Unclamped, so an easing that leaves the range 0 to 1 can overshoot instead of being
            // cut off.
            if (goal.position) object->SetPosition(LerpUnclamped(fromPosition, *goal.position, share));
            // glm::slerp takes the shorter way round, so a turn of 270 degrees arrives by going 90
            // the other way.
            if (goal.rotation) object->SetRotation(glm::slerp(fromRotation, *goal.rotation, share));
            co_yield NextFrame{};
            // Tested straight after the pause, since the object may have gone during the frame.
            // Returning here skips the final placement below.
            if (forceStop || !object) co_return;
        }
        // The last eased step falls short of 1, so the exact end is set here.
        if (goal.position) object->SetPosition(*goal.position);
        // The turn that goes with a move keeps its last eased value.
        if (goal.rotation && (!goal.position || seconds <= 0)) object->SetRotation(*goal.rotation);
    }
};

class ActionTransformMove final : public MotionAction {
public:
    TargetPosition moveTo;
    bool rotate = true;
    /// `Invoker` stands for the end of the move.
    TargetPosition lookAt{TargetPosition::Target::Invoker};
    /// Of a fixed `moveTo`.
    Space space = Space::World;

    static void Describe(Type<ActionTransformMove>& type) {
        using A = ActionTransformMove;
        type.Field("moveTo", &A::moveTo).Field("rotate", &A::rotate).Field("lookAt", &A::lookAt);
        type.Field("space", &A::space);
    }

    Goal GoalOf(const SceneObject& object, Ref<SceneObject> invoker) const override {
        using enum TargetPosition::Target;
        Vec3 end = moveTo.GetPosition(invoker);
        // Applies to typed-in coordinates alone. For an unrotated, unscaled object at (10, 0, 0),
        // a Self offset of (0, 0, 3) becomes (10, 0, 3) in the world.
        if (moveTo.target == Position && space == Space::Self) end = object.ToWorldPoint(end);
        if (!rotate) return {end, {}};
        const Vec3 point = lookAt.target == Invoker ? end : lookAt.GetPosition(invoker);
        // The direction is taken from where the object starts, not from where it ends.
        return {end, LookRotation(point - object.Position())};
    }
};

class ActionTransformRotate final : public MotionAction {
public:
    /// `Self` turns by `rotation`, and `World` to it.
    Space space = Space::Self;
    Vec3 rotation;

    static void Describe(Type<ActionTransformRotate>& type) {
        type.Field("space", &ActionTransformRotate::space)
            .Field("rotation", &ActionTransformRotate::rotation);
    }

    Goal GoalOf(const SceneObject& object, Ref<SceneObject>) const override {
        // Multiplying on the right turns about the object's own axes. For an object already turned
        // 30 degrees about Y, a `rotation` of 90 about Y ends at 120 with Self and at 90 with
        // World.
        return {{}, (space == Space::Self ? object.Rotation() : Quat()) * FromEuler(rotation)};
    }
};

class ActionTransformRotateTowards final : public MotionAction {
public:
    TargetPosition lookAt{TargetPosition::Target::Invoker};

    static void Describe(Type<ActionTransformRotateTowards>& type) {
        type.Field("lookAt", &ActionTransformRotateTowards::lookAt);
    }

    // Here Invoker has no special meaning and is resolved like any other target, unlike `lookAt`
    // in ActionTransformMove. The position is left out of the goal, so the object turns on the
    // spot.
    Goal GoalOf(const SceneObject& object, Ref<SceneObject> invoker) const override {
        return {{}, LookRotation(lookAt.GetPosition(invoker) - object.Position())};
    }
};

}  // namespace

// MotionAction is given as the base without being added here; its Describe names IAction itself.
void RegisterMotionActions(TypeRegistry& types) {
    types.Add<ActionTransformMove, MotionAction>("ActionTransformMove");
    types.Add<ActionTransformRotate, MotionAction>("ActionTransformRotate");
    types.Add<ActionTransformRotateTowards, MotionAction>("ActionTransformRotateTowards");
}

}  // namespace Tessarin::Core
