/*
 * Holds a constant or a fade for each layer and applies the lowest current value. A constant is
 * applied at once; a fade is applied by the frame updates until the last one ends.
 */
#include "scripting/services/TimeManager.h"

#include "platform/core/Time.h"

namespace Tessarin::Core {

float TimeManager::TimeData::Current() const {
    if (Approximately(duration, 0) || Time::ExactUnscaledNow() >= startTime + duration) return to;
    return SmoothStep(from, to, static_cast<float>((Time::ExactUnscaledNow() - startTime) / duration));
}

void TimeManager::SetTimeScale(float timeScale, int layer) {
    timeScales[layer] = {timeScale};
    Recalculate();
}

void TimeManager::SetSmoothTimeScale(float timeScale, float duration, int layer) {
    const double now = Time::ExactUnscaledNow();
    // A fade that ends at 12 is not cut short by a later one that ends at 10.
    iterateTime = std::max(iterateTime.value_or(now), now + duration);
    // The new fade starts from the layer's present value, or from 1 on a new layer.
    timeScales[layer] = {timeScale, timeScales[layer].Current(), duration, now};
}

void TimeManager::EachFrame() {
    if (!iterateTime) return;
    Recalculate();
    if (Time::ExactUnscaledNow() >= *iterateTime) iterateTime.reset();
}

void TimeManager::Recalculate() const {
    constexpr float Fastest = 99;
    float scale = timeScales.empty() ? 1 : Fastest;
    for (const auto& [layer, data] : timeScales) scale = std::min(scale, data.Current());
    Time::SetScale(scale);
    Time::SetPhysicsStep(PHYSICS_TIMESTEP * scale);
}

}  // namespace Tessarin::Core
