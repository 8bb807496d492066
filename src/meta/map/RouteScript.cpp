/*
 * Keeps a queue of reusable pins for a route. A new pin enters through DisablePinPoint, just as a
 * used one returns, so queued pins are hidden. They are taken from the front and put back at the
 * end, so the one idle longest goes first.
 */
#include "meta/map/RouteScript.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::UI {

void RouteScript::PinPointData::SetRandomEndPointIndex() {
    // The upper bound is left out: four waypoints give 1 or 2.
    EndPointIndex = Random().Range(1, static_cast<int>(Route.size()) - 1);
    PinPointImage->Owner()->SetPosition(Route.at(EndPointIndex)->Position());
}

void RouteScript::PinPointData::EnablePinPoint() const {
    Tweens::Kill(PinPointImage->Owner());
    PinPointImage->SetEnabled(true);
    // A pin that popped was left at 1.5 times its size.
    PinPointImage->Owner()->SetLocalScale(Vec3(1));
}

void RouteScript::PinPointData::DisablePinPoint(bool immediate) {
    Tweens::Kill(PinPointImage->Owner());
    if (immediate) {
        PinPointImage->SetEnabled(false);
        _routeScript->_pinPoints.push_back(shared_from_this());
        return;
    }
    // The icon has let go of the pin by now and the queue does not have it yet, so this captured
    // pointer keeps it alive until the pop ends.
    const auto popped = [pin = shared_from_this()] {
        if (const auto actions = pin->DisableCompleteAction) actions->Execute();
        pin->DisablePinPoint(true);
    };
    Tweens::Scale(PinPointImage->Owner(), Vec3(1.5f), 0.2f)
        .SetEase(Ease::Linear)
        .OnComplete({_routeScript, popped});
}

void RouteScript::Describe(Type<RouteScript>& type) {
    using R = RouteScript;
    type.Field("Route", &R::Route)
        .Field("ePoint", &R::ePoint)
        .Field("initialPinPointsQty", &R::initialPinPointsQty);
    type.Field("pinpointDisabledAction", &R::pinpointDisabledAction);
    type.Operation("SpawnEndPoints", &R::SpawnEndPoints);
}

void RouteScript::SpawnEndPoints() {
    for (int i = 0; i < initialPinPointsQty; ++i) MakePin();
}

void RouteScript::MakePin() {
    // With two there would be no waypoint between the ends to put a pin on.
    if (Route.size() < 3) throw Error("a route needs three waypoints, and this has {}", Route.size());
    const Ref<Image> image = CopyOf(ePoint, Waypoint(0), Quat(), Owner())->Get<Image>();
    // The pin must be owned by a shared_ptr here, as it queues itself with shared_from_this.
    std::make_shared<PinPointData>(this, image)->DisablePinPoint(true);
}

std::shared_ptr<RouteScript::PinPointData> RouteScript::GetAvailablePinPoint() {
    if (_pinPoints.empty()) MakePin();
    const auto pin = _pinPoints.front();
    _pinPoints.pop_front();
    return pin;
}

}  // namespace Game::Scripts::UI
