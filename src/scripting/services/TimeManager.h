#pragma once

#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

/// Sets the time scale to the lowest of its numbered layers.
class TimeManager final : public Singleton<TimeManager> {
public:
    static constexpr int LAYER_DEFAULT = 0;
    static constexpr float PHYSICS_TIMESTEP = 0.02f;

    void SetTimeScale(float timeScale, int layer = LAYER_DEFAULT);
    /// `duration` is in unscaled seconds, or a fade to or from 0 would never get there.
    void SetSmoothTimeScale(float timeScale, float duration, int layer = LAYER_DEFAULT);

    void EachFrame() override;

private:
    struct TimeData {
        float Current() const;

        float to = 1;
        float from = 1;
        float duration = 0;
        double startTime = 0;
    };

    void Recalculate() const;

    std::map<int, TimeData> timeScales;
    /// When the last fade ends, while one runs.
    std::optional<double> iterateTime;
};

}  // namespace Tessarin::Core
