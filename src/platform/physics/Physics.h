#pragma once

#include <limits>

#include "platform/physics/Collider.h"

class Camera;

struct RayHit : SurfaceHit {
    Ref<Collider> collider;
};

/// Whether a query sees trigger colliders.
enum class Triggers { Include, Ignore };

/// Queries see every enabled collider where it is at that moment.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr LayerMask DefaultRayLayers{~LayerMask::Of(Layer::IgnoreRaycast).bits};

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                              LayerMask layers = DefaultRayLayers, Triggers triggers = Triggers::Include);
/// What the camera sees at a screen point.
std::optional<RayHit> RaycastFrom(const Camera& camera, Vec2 screenPoint);
/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited,
                               LayerMask layers = DefaultRayLayers, Triggers triggers = Triggers::Include);

/// In the order in which they were enabled.
std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerMask layers = {},
                                       Triggers triggers = Triggers::Include);
inline std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {},
                                                Triggers triggers = Triggers::Include) {
    return Overlapping(Shape::Sphere(center, radius), layers, triggers);
}

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Moves the bodies on by one step, then delivers the contact notices.
void Step();
/// Delivers this frame's notices to `MouseListener`s.
void NotifyMouse();

}  // namespace Physics

/// The colliders as they stand when it is made, for testing thousands of short segments against them.
class ColliderSnapshot {
public:
    explicit ColliderSnapshot(LayerMask layers, Triggers triggers = Triggers::Ignore);

    /// The first thing that a ball of `radius` meets on its way. Like a ray, it leaves what it starts in.
    std::optional<RayHit> Cast(Vec3 from, Vec3 to, float radius = 0) const;

private:
    struct Box {
        Vec3 min;
        Vec3 max;
    };

    /// Apart from the shapes, since most segments are ruled out by these alone.
    std::vector<Box> boxes;
    std::vector<std::pair<Shape, Ref<Collider>>> shapes;
};
