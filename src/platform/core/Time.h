#pragma once

#include <cstdint>

#include "platform/core/PerRun.h"

/// The game's clocks, in seconds. A frame always lasts `FrameLength`; game time is that times the scale.
class Time {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double FrameLength = 1.0 / FramesPerSecond;
    static constexpr float DefaultPhysicsStep = 0.02f;

    static float Now() { return static_cast<float>(clock->now); }
    static double ExactNow() { return clock->now; }
    /// The game time of this frame, or of the step during a physics step. 0 at scale 0: never divide by it.
    static float Delta() { return clock->inPhysicsStep ? clock->physicsStep : clock->delta; }

    static float UnscaledNow() { return static_cast<float>(ExactUnscaledNow()); }
    static double ExactUnscaledNow() { return static_cast<double>(clock->frame) * FrameLength; }
    static float UnscaledDelta() { return static_cast<float>(FrameLength); }

    /// Frames begun in this run.
    static int64_t Frame() { return clock->frame; }

    static float Scale() { return clock->scale; }
    /// Counts from the next frame. Anything below 0 is 0.
    static void SetScale(float scale) { clock->scale = scale > 0 ? scale : 0; }

    static float PhysicsStep() { return clock->physicsStep; }
    /// A step of no length would never add up to a frame, so it stands for the default.
    static void SetPhysicsStep(float step) { clock->physicsStep = step > 0 ? step : DefaultPhysicsStep; }

private:
    friend class Application;

    struct Clock {
        int64_t frame = 0;
        double now = 0;
        float delta = 0;
        float scale = 1;
        float physicsStep = DefaultPhysicsStep;
        /// The fraction of a step that earlier frames left over.
        double stepsOwed = 0;
        bool inPhysicsStep = false;
    };

    /// Moves the clocks on, and gives the number of physics steps that fall into the new frame.
    static int BeginFrame();

    static PerRun<Clock> clock;
};
