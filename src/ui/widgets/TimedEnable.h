#pragma once

#include <string>

#include "platform/core/SceneObject.h"

/// Shows `target` only once a cooldown has run out. The cooldown is stored, and runs only while the game
/// does.
class TimedEnable : public Component {
public:
    /// Seconds.
    int timeInterval = 360;
    std::string saveKey = "TimedEnable";
    /// The bus event that starts the cooldown.
    std::string resetTimerEventName;
    Ref<SceneObject> target;

    static void Describe(Type<TimedEnable>& type);

    /// The seconds that are left.
    int CurrentTime() const;
    void SetCurrentTime(int seconds);

    void StartTimer();
    void ResetTimer(Ref<SceneObject> invoker = {});

    void WhenCreated() override;
    void WhenEnabled() override { StartTimer(); }
    void WhenDisabled() override { countdown.Stop(); }
    void WhenFocusChanged(bool) override { StartTimer(); }
    void WhenPauseChanged(bool) override { StartTimer(); }

protected:
    /// What else must hold for the target to show.
    virtual bool AdditionalValidation() { return true; }

private:
    /// Answers whether the target is shown.
    bool UpdateTarget();
    Routine Countdown();

    RoutineHandle countdown;
};
