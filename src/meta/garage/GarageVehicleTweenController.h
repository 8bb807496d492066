#pragma once

#include <deque>

#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"

namespace Game::Scripts::Runtime::Garage {

/// How a model of the showroom celebrates a purchase.
class GarageVehicleTweenController final : public Component {
public:
    /// Carries the model.
    Ref<SceneObject> _vehicleContainer;
    /// The height from which a new unit drops.
    float _yoffsetValue = 10;
    Vec3 _punchSize{0.255f, -0.25f, 0};
    float moveTweenDuration = 1;
    Ease easeType = Ease::CircOut;
    Ease punchEaseType = Ease::SineOut;
    float punchTweenDuration = 0;
    int punchVibrato = 8;
    float punchElasticity = 1;
    /// How many can be dropping at once.
    int queueSize = 3;
    /// Leaves out the drop.
    bool disableSelf = false;

    static void Describe(Type<GarageVehicleTweenController>& type);

    /// A copy of the model drops into it.
    void DownwardsJuiceTween();
    void DoPunchTween();
    void DoQuickRotation();

    void WhenCreated() override;
    void WhenStarted() override;

private:
    /// Ends the container's tweens, and undoes what they did: both its scale and its rotation, since a punch
    /// may cut a spin short and a spin a punch.
    void Settle();

    std::deque<Ref<SceneObject>> _animatedVehicles;
    Vec3 restScale{1};
    Quat restRotation;
};

}  // namespace Game::Scripts::Runtime::Garage
