/*
 * Measures how long a key is held by polling the input in each frame, and fires at most once for
 * each press; a derived class supplies the initial key through the protected constructor.
 */
#pragma once

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "scripting/triggers/Igniter.h"

namespace Tessarin::Core {

/// Fires once for each press that outlasts `holdTime`: at its release, or as soon as the time is up.
class KeyHoldIgniter : public Igniter {
public:
    NESTED_ENUM(ReleaseType, OnKeyUp, OnTimeout);

    KeyCode keyCode;
    float holdTime = 0.5f;
    ReleaseType execute = ReleaseType::OnKeyUp;

    static void Describe(Type<KeyHoldIgniter>& type) {
        using I = KeyHoldIgniter;
        type.Base<Igniter>().Field("keyCode", &I::keyCode).Field("holdTime", &I::holdTime);
        type.Field("execute", &I::execute);
        type.Property("downTime", &I::downTime).Property("isPressing", &I::isPressing);
    }

    void EachFrame() override {
        const bool due = execute == ReleaseType::OnKeyUp ? Input::WentUp(keyCode) : Input::IsHeld(keyCode);
        // Tested before the two steps below, because the release that makes a hold due also clears
        // `isPressing`. With a `holdTime` of 0.5 and a press at 2.0, a release at 2.4 only ends
        // the press, while one at 2.6 fires.
        if (isPressing && due && Time::ExactNow() - downTime > holdTime) {
            isPressing = false;
            ExecuteTrigger();
        }
        if (Input::WentDown(keyCode)) {
            downTime = Time::ExactNow();
            isPressing = true;
        }
        if (Input::WentUp(keyCode)) isPressing = false;
    }

protected:
    explicit KeyHoldIgniter(KeyCode keyCode) : keyCode(keyCode) {}

    double downTime = -9999;
    bool isPressing = false;
};

}  // namespace Tessarin::Core
