#pragma once

#include <memory>
#include <optional>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

class WalkableSurface;

struct NavigationPath {
    /// A partial path ends as near to the goal as one can get.
    enum class Status { Complete, Partial, Invalid };

    Status status = Status::Invalid;
    /// From the start to the end.
    std::vector<Vec3> corners;
};

/// Where agents can walk. It is built from the solid colliders that have no rigid body and are not movers,
/// when it is first needed and again whenever those have changed. A scene needs one, anywhere.
class NavigationMesh final : public Component {
public:
    float agentRadius = 0.35f;
    float agentHeight = 1.6f;
    float stepHeight = 0.3f;
    /// Degrees.
    float maxSlope = 45;
    float cellSize = 0.1f;
    LayerMask layers;

    static void Describe(Type<NavigationMesh>& type);

    /// Up to date. Another one is made for each change.
    std::shared_ptr<const WalkableSurface> Surface();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Source {
        int enableOrder;
        Vec3 center;
        Vec3 size;
        bool operator==(const Source&) const = default;
    };

    std::shared_ptr<const WalkableSurface> surface;
    std::vector<Source> sources;
    int64_t builtInFrame = 0;
};

/// Asks the mesh that was enabled last. Without one there are no points and no paths.
namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
/// Both ends are first taken to the mesh, if that is within a few units.
NavigationPath FindPath(Vec3 from, Vec3 to);

/// Null without a mesh.
std::shared_ptr<const WalkableSurface> Surface();

}  // namespace Navigation
