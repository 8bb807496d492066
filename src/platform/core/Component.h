#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SceneObject;
template <class T>
class Type;

/// A part of a scene object, which owns it. The platform calls its hooks; all but `WhenCreated` and
/// `WhenDestroyed` need it enabled and its object active.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Ref<SceneObject> Owner() const { return owner; }
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Runs the first step now. The routine stops when this component or its object is destroyed or the
    /// object is deactivated; disabling the component leaves it running.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }
    /// A routine that calls `callback` after `seconds` of game time.
    RoutineHandle CallLater(float seconds, Callback<> callback);

    /// When its object is first active. Every field of its scene or copy is set by then.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, early in the frame after it was first enabled, and before the three that follow.
    virtual void WhenStarted() {}
    virtual void EachPhysicsStep() {}
    virtual void EachFrame() {}
    virtual void AfterFrame() {}
    virtual void WhenDisabled() {}
    /// Only if it was created, and after `WhenDisabled`.
    virtual void WhenDestroyed() {}

    virtual void WhenFocusChanged(bool /*focused*/) {}
    virtual void WhenPauseChanged(bool /*paused*/) {}
    virtual void WhenQuitting() {}

private:
    friend class Copier;
    friend class Lifecycle;
    friend struct RoutineRun;

    enum class Stage : uint8_t { New, Creating, Created, Ended };

    Ref<SceneObject> owner;
    RoutineRun* routines = nullptr;
    /// Its place among the live components of its type, or -1 in a template.
    int typeListIndex = -1;
    Stage stage = Stage::New;
    bool enabled = true;
    bool running = false;
    bool started = false;
    bool ending = false;
    /// The per-frame lists that hold it, as `FrameHook` bits.
    uint8_t listedIn = 0;
};
