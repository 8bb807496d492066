#pragma once

#include "meta/map/RouteScript.h"
#include "meta/stores/DispatchUnlockableData.h"
#include "platform/tween/Tween.h"

namespace Game::Scripts::UI {

/// A unit's icon on the dispatch map. It goes to a pin, waits there, goes on to the route's end and starts
/// again: by road along the waypoints, or straight through the air.
class MapCarController final : public Component {
public:
    std::vector<Ref<RouteScript>> routesArray;
    /// Pixels a second on a screen 1024 high.
    float speed = 0;
    DispatchUnlockableData::DispatchTypeEnum dispatchType = DispatchUnlockableData::DispatchTypeEnum::Ground;
    int routeScriptIndex = 0;
    bool randomRoute = true;

    static void Describe(Type<MapCarController>& type);

    void Initialize(Ref<Sprite> sprite, DispatchUnlockableData::DispatchTypeEnum type);
    /// At the start of a route, with a new pin.
    void Restart();
    void Play() { TravelToNextWaypoint(); }
    void Stop();

    int CurrentWayPoint() const { return std::max(nextWayPointIndex - 1, 0); }
    void TravelToNextWaypoint();
    void SetRandomRoute();
    void SetSprite(Ref<Sprite> sprite) const { imgComponent->sprite = sprite; }
    void SetPinPointPosition();

    void WhenCreated() override;

private:
    RouteScript& CurrentRoute() const { return *routesArray.at(routeScriptIndex); }
    void Move();
    void Arrived();
    void LeavePin();
    void ReleasePin(bool immediate);

    Ref<Image> imgComponent;
    int nextWayPointIndex = 0;
    /// Null from when it is given back, as another icon may then have it.
    std::shared_ptr<RouteScript::PinPointData> CurrentPinPoint;
    int pinWayPoint = 0;
    Tween turning;
    Tween waiting;
};

}  // namespace Game::Scripts::UI
