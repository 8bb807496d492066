#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace Game::Scripts::LieDetect {

/// Swings its object about its up axis, by noise, while it is enabled.
class NeedleController final : public Component {
public:
    struct NeedleState {
        /// The limits of the swing, in degrees.
        float yAngleMin = 0;
        float yAngleMax = 0;
        /// The speed of the noise.
        float timeScale = 0;

        static void Describe(Type<NeedleState>& type);
        bool operator==(const NeedleState&) const = default;
    };

    /// Seconds that the limits take to reach a new state's.
    float customizableDelay = 0.32f;
    float _yAngleMin = 0;
    float _yAngleMax = 0;
    float _timeScale = 0;
    float _seedValue = 0;
    /// Not used: the limits move with the default ease.
    Ease easeType = Ease::QuadOut;

    static void Describe(Type<NeedleController>& type);

    /// Does nothing for no state, or for the current one.
    void ChangeState(const std::optional<NeedleState>& state);

    void EachFrame() override;

private:
    std::optional<NeedleState> _currentState;
    float _dt = 0;
};

}  // namespace Game::Scripts::LieDetect
