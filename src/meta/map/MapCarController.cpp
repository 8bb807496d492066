/*
 * Drives an icon along a route as a loop of tween callbacks. TravelToNextWaypoint chooses the next
 * step, Move tweens to it, and Arrived counts the waypoint and asks again; past the last one,
 * Restart picks the route and a pin anew. nextWayPointIndex is the goal of the move, so
 * CurrentWayPoint lies one behind it. The icon holds its pin from Restart until LeavePin or Stop.
 */
#include "meta/map/MapCarController.h"

#include "platform/core/Random.h"
#include "platform/input/Screen.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::UI {

namespace {

constexpr float ReferenceHeight = 1024;
constexpr float SecondsAtPin = 0.8f;
constexpr float SecondsToTurn = 0.2f;

}  // namespace

void MapCarController::Describe(Type<MapCarController>& type) {
    using C = MapCarController;
    type.Field("routesArray", &C::routesArray)
        .Field("speed", &C::speed)
        .Field("dispatchType", &C::dispatchType);
    type.Field("routeScriptIndex", &C::routeScriptIndex).Field("randomRoute", &C::randomRoute);
    type.Property("CurrentWayPoint", &C::CurrentWayPoint);
    type.Operation("Initialize", &C::Initialize).Operation("Restart", &C::Restart);
    type.Operation("Play", &C::Play).Operation("Stop", &C::Stop);
    type.Operation("SetSprite", &C::SetSprite).Operation("SetPinPointPosition", &C::SetPinPointPosition);
}

void MapCarController::WhenCreated() {
    // Done once, so that a crossing takes as long on a tall screen: 100 becomes 200 at a height of
    // 2048.
    speed *= Screen::Size().y / ReferenceHeight;
    SetRandomRoute();
    imgComponent = Owner()->Get<Image>();
}

void MapCarController::SetRandomRoute() {
    if (randomRoute && !routesArray.empty())
        routeScriptIndex = Random().Range(0, static_cast<int>(routesArray.size()));
}

void MapCarController::Initialize(Ref<Sprite> sprite, DispatchUnlockableData::DispatchTypeEnum type) {
    dispatchType = type;
    Restart();
    SetSprite(sprite);
}

void MapCarController::Restart() {
    // Content starts an icon again while it moves; it must not keep its old pin or its old move.
    Stop();
    nextWayPointIndex = 0;
    SetRandomRoute();
    Owner()->SetPosition(CurrentRoute().Waypoint(0));
    CurrentPinPoint = CurrentRoute().GetAvailablePinPoint();
    CurrentPinPoint->EnablePinPoint();
    SetPinPointPosition();
}

void MapCarController::SetPinPointPosition() {
    if (!CurrentPinPoint) return;
    CurrentPinPoint->SetRandomEndPointIndex();
    pinWayPoint = CurrentPinPoint->EndPointIndex;
}

void MapCarController::Stop() {
    ReleasePin(true);
    Tweens::Kill(Owner());
    // The wait has its own handle; left alive, it would run LeavePin and set a stopped icon
    // moving.
    waiting.Kill();
}

void MapCarController::ReleasePin(bool immediate) {
    // The pointer is cleared as it is read, so a second release does nothing and cannot queue the
    // pin twice.
    if (const auto pin = std::exchange(CurrentPinPoint, nullptr)) pin->DisablePinPoint(immediate);
}

void MapCarController::TravelToNextWaypoint() {
    using enum DispatchUnlockableData::DispatchTypeEnum;
    const bool flies = dispatchType == Air;
    if (!flies && dispatchType != Ground) return;
    if (CurrentWayPoint() == pinWayPoint) {
        // A flight skips the waypoints between. With a pin at 3 and a last index of 5, it arrives
        // with the index at 4, which is set to 5 here, and the next arrival makes 6 and restarts.
        if (flies) nextWayPointIndex = CurrentRoute().LastIndex();
        waiting = Tweens::DelayedCall(SecondsAtPin, {this, &MapCarController::LeavePin});
    } else if (!flies) {
        Move();
    } else if (CurrentWayPoint() < pinWayPoint) {
        nextWayPointIndex = pinWayPoint;
        Move();
    }
}

void MapCarController::LeavePin() {
    ReleasePin(false);
    Move();
}

void MapCarController::Move() {
    const Vec3 goal = CurrentRoute().Waypoint(nextWayPointIndex);
    Tweens::Move(Owner(), goal, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({this, &MapCarController::Arrived});
    const Vec3 heading = Normalized(goal - Owner()->Position());
    // After a restart, a road icon first moves to waypoint 0, where it already stands. That gives
    // no heading, so it keeps its rotation.
    if (heading == Vec3(0)) return;
    turning.Kill();
    turning = Tweens::Rotate(Owner(), LookRotation(-Axis::Forward, heading), SecondsToTurn);
}

void MapCarController::Arrived() {
    if (++nextWayPointIndex > CurrentRoute().LastIndex()) Restart();
    TravelToNextWaypoint();
}

}  // namespace Game::Scripts::UI
