#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/core/SceneObject.h"

class Camera;
struct Touch;

/// Lets the player drag an orthographic camera over the ground and pinch or scroll to zoom. It moves its own
/// object, which is the camera's or lies above it.
class PanAndZoom : public Component {
public:
    /// The first on or below its object, if none is set.
    Ref<Camera> camera;
    /// The camera's size at a zoom of 0 and of 1.
    float minSize = 5;
    float maxSize = 20;
    /// The least and the greatest x and z that dragging reaches.
    Vec2 panMin{-50};
    Vec2 panMax{50};
    /// Clear it to leave only `ZoomTo`.
    bool interactive = true;

    static void Describe(Type<PanAndZoom>& type);

    /// `percent` is from 0, the closest, to 1.
    void ZoomTo(float percent, float seconds);

    void WhenCreated() override;
    void EachFrame() override;

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    /// Those that came down beside the interface, wherever they are now.
    std::vector<Touch> OwnTouches();
    void FollowWheel();
    void FollowFingers(const std::vector<Touch>& touches);
    void Drag(Vec2 pixels);
    void Magnify(float factor);

    std::optional<Glide> glide;
    std::set<int> fingers;
};
