#pragma once

#include <deque>

#include "platform/interface/graphics/Image.h"
#include "scripting/lists/Actions.h"

namespace Game::Scripts::UI {

/// A way across the dispatch map, and the pins that mark emergencies along it.
class RouteScript final : public Component {
public:
    /// Idle and hidden in its route's queue, or else held by one icon.
    class PinPointData : public std::enable_shared_from_this<PinPointData> {
    public:
        PinPointData(Ref<RouteScript> route, Ref<Image> image)
            : DisableCompleteAction(route->pinpointDisabledAction),
              Route(route->Route),
              PinPointImage(image),
              _routeScript(route) {}

        /// Any waypoint but the first and the last.
        void SetRandomEndPointIndex();
        void EnablePinPoint() const;
        /// Gives it back to its route: at once, or after it has popped and the route's actions have run.
        void DisablePinPoint(bool immediate);

        /// The route's, run when it has popped.
        Ref<Tessarin::Core::Actions> DisableCompleteAction;
        /// The route's waypoints.
        std::vector<Ref<SceneObject>> Route;
        Ref<Image> PinPointImage;
        int EndPointIndex = 0;

    private:
        Ref<RouteScript> _routeScript;
    };

    /// At least three waypoints.
    std::vector<Ref<SceneObject>> Route;
    /// What pins are copies of: an object with an `Image`.
    Ref<SceneObject> ePoint;
    int initialPinPointsQty = 15;
    /// Optional.
    Ref<Tessarin::Core::Actions> pinpointDisabledAction;

    static void Describe(Type<RouteScript>& type);

    int LastIndex() const { return static_cast<int>(Route.size()) - 1; }
    Vec3 Waypoint(int index) const { return Route.at(index)->Position(); }

    void SpawnEndPoints();
    /// Makes one if none is idle.
    std::shared_ptr<PinPointData> GetAvailablePinPoint();

    void WhenCreated() override { SpawnEndPoints(); }

private:
    void MakePin();

    std::deque<std::shared_ptr<PinPointData>> _pinPoints;
};

}  // namespace Game::Scripts::UI
