#pragma once

#include "scripting/lists/IAction.h"

namespace Tessarin::Core {

class Trigger;

/// Turns some event into a firing of its trigger. It stays disabled unless the trigger picks it, so a leaf
/// starts to listen in `WhenEnabled`.
class Igniter : public Component {
public:
    Ref<Trigger> trigger;

    static void Describe(Type<Igniter>& type);

    virtual void Setup(Ref<Trigger> fired) { trigger = fired; }
    void WhenQuitting() override { isExitingApplication = true; }

    /// With no target, the igniter's own object is the invoker.
    virtual void ExecuteTrigger(Ref<SceneObject> target = {}, const Parameters& parameters = {});

    static bool IsColliderPlayer(Ref<Component> collider);

protected:
    Igniter() = default;

    /// For leaves that must not take the game's end for their own.
    bool isExitingApplication = false;
};

/// What a trigger without an igniter gets.
class IgniterStart final : public Igniter {
public:
    void WhenStarted() override { ExecuteTrigger(); }
};

}  // namespace Tessarin::Core
