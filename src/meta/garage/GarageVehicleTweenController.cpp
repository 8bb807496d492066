/*
 * Plays the showroom's purchase animations: a copy of the vehicle drops onto the original, which
 * then punches its scale, or the original spins. The drop uses a small queue of hidden copies made
 * at start, each taken from the front and put back at the end once it lands. Punch and spin both
 * act on the container itself, so each begins and ends with Settle(). Settle() relies on the rest
 * pose that WhenCreated() records before any tween has run.
 */
#include "meta/garage/GarageVehicleTweenController.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Runtime::Garage {

void GarageVehicleTweenController::Describe(Type<GarageVehicleTweenController>& type) {
    using C = GarageVehicleTweenController;
    type.Field("_vehicleContainer", &C::_vehicleContainer).Field("_yoffsetValue", &C::_yoffsetValue);
    type.Field("_punchSize", &C::_punchSize).Field("moveTweenDuration", &C::moveTweenDuration);
    type.Field("easeType", &C::easeType).Field("punchEaseType", &C::punchEaseType);
    type.Field("punchTweenDuration", &C::punchTweenDuration).Field("punchVibrato", &C::punchVibrato);
    type.Field("punchElasticity", &C::punchElasticity).Field("queueSize", &C::queueSize);
    type.Field("disableSelf", &C::disableSelf);
    type.Operation("DownwardsJuiceTween", &C::DownwardsJuiceTween)
        .Operation("DoPunchTween", &C::DoPunchTween);
    type.Operation("DoQuickRotation", &C::DoQuickRotation);
}

void GarageVehicleTweenController::WhenCreated() {
    // Read once, because a value taken in the middle of a tween would become the new rest pose.
    restScale = _vehicleContainer->LocalScale();
    restRotation = _vehicleContainer->LocalRotation();
}

void GarageVehicleTweenController::WhenStarted() {
    if (disableSelf) return;
    for (int i = 0; i < queueSize; ++i) {
        const Ref<SceneObject> copy = CopyOf(_vehicleContainer, _vehicleContainer->Position(),
                                             _vehicleContainer->Rotation(), _vehicleContainer->Parent());
        copy->SetLocalScale(_vehicleContainer->WorldScale());
        // Copies stay hidden until their turn to drop.
        copy->SetActive(false);
        _animatedVehicles.push_back(copy);
    }
}

void GarageVehicleTweenController::DownwardsJuiceTween() {
    // With a queueSize of 3, a fourth drop asked for while three are in the air is skipped. The
    // flag is tested again here in case it is set after the start.
    if (disableSelf || _animatedVehicles.empty()) return;
    const Ref<SceneObject> copy = _animatedVehicles.front();
    _animatedVehicles.pop_front();
    // The copy is captured by value, since this function has returned by the time the tween
    // completes.
    const auto land = [this, copy] {
        copy->SetActive(false);
        DoPunchTween();
        // It rejoins the queue on landing and not before, so a falling copy cannot be started
        // again.
        _animatedVehicles.push_back(copy);
    };
    copy->SetActive(true);
    // A used copy still lies where it landed, so it is lifted again: with the container at height
    // 0 and an offset of 10, it starts at 10.
    copy->SetPosition(_vehicleContainer->Position() + Axis::Up * _yoffsetValue);
    Tweens::Move(copy, _vehicleContainer->Position(), moveTweenDuration)
        .SetEase(easeType)
        .OnComplete({this, land});
}

void GarageVehicleTweenController::DoPunchTween() {
    // A punch started on a half-finished one would otherwise take the distorted scale as its base.
    Settle();
    Tweens::PunchScale(_vehicleContainer, _punchSize, punchTweenDuration, punchVibrato, punchElasticity)
        .SetEase(punchEaseType)
        .OnComplete({this, &GarageVehicleTweenController::Settle});
}

void GarageVehicleTweenController::DoQuickRotation() {
    Settle();
    // The 720 about y is two whole turns, which brings the vehicle back to the heading it started
    // from.
    Tweens::LocalRotateBy(_vehicleContainer, {restRotation.x, 720, restRotation.z}, punchTweenDuration)
        .SetEase(Ease::ElasticOut)
        .OnComplete({this, &GarageVehicleTweenController::Settle});
}

void GarageVehicleTweenController::Settle() {
    // Tweens are killed before the pose is written, or a live one could overwrite it on its next
    // step.
    Tweens::Kill(_vehicleContainer);
    _vehicleContainer->SetLocalScale(restScale);
    _vehicleContainer->SetLocalRotation(restRotation);
}

}  // namespace Game::Scripts::Runtime::Garage
