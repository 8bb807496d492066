/*
 * Moves the run's clocks on by one scaled frame and turns that time into whole physics steps.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

PerRun<Time::Clock> Time::clock;

int Time::BeginFrame() {
    constexpr double MaxStepsPerFrame = 16;
    const double delta = FrameLength * clock->scale;
    ++clock->frame;
    clock->now += delta;
    clock->delta = static_cast<float>(delta);

    // At scale 1 and a step of 0.02 a frame owes about 0.83 steps: the first runs none, the second
    // one, with 0.67 left over. Whatever exceeds 16 is dropped.
    const double owed = std::min(clock->stepsOwed + delta / clock->physicsStep, MaxStepsPerFrame);
    const double steps = std::floor(owed);
    clock->stepsOwed = owed - steps;
    return static_cast<int>(steps);
}
