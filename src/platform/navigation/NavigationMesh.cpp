/*
 * Keeps the walkable surface of each enabled mesh component in step with the scene's still
 * colliders, and answers the scene-wide queries from it. A query goes to the mesh at the back of
 * the enabled list. That mesh gathers the colliders that count, compares them with those of its
 * last build, and hands out the stored surface or makes another. A surface is never altered once
 * built, so a caller may go on using an old one after it has been replaced.
 */
#include "platform/navigation/NavigationMesh.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/navigation/WalkableSurface.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/RigidBody.h"

namespace {

/// While a collider keeps moving or growing, the mesh is built no more often than this.
constexpr int FramesBetweenBuilds = 30;

PerRun<std::vector<Ref<NavigationMesh>>> enabledMeshes;

}  // namespace

void NavigationMesh::Describe(Type<NavigationMesh>& type) {
    type.Field("agentRadius", &NavigationMesh::agentRadius)
        .Field("agentHeight", &NavigationMesh::agentHeight);
    type.Field("stepHeight", &NavigationMesh::stepHeight).Field("maxSlope", &NavigationMesh::maxSlope);
    type.Field("cellSize", &NavigationMesh::cellSize).Field("layers", &NavigationMesh::layers);
}

std::shared_ptr<const WalkableSurface> NavigationMesh::Surface() {
    std::vector<Source> current;
    std::vector<const Shape*> shapes;
    for (const Ref<Collider> collider : Collider::All()) {
        if (collider->isTrigger || !layers.Has(collider->Owner()->layer)) continue;
        if (&collider->GetType() == &TypeOf<CapsuleMover>() || collider->Body()) continue;
        const Shape& shape = *shapes.emplace_back(&collider->WorldShape());
        current.push_back({collider->EnableOrder(), shape.bounds.center, shape.bounds.size});
    }
    // A collider that joins or leaves forces a build at once, whereas one that only moves or grows
    // can wait.
    const bool sameColliders =
        std::ranges::equal(current, sources, {}, &Source::enableOrder, &Source::enableOrder);
    // After a build in frame 100, a moved collider leaves the old surface in use up to frame 129.
    const bool isRecent = Time::Frame() < builtInFrame + FramesBetweenBuilds;
    if (surface && sameColliders && (isRecent || current == sources)) return surface;

    // The surface gets copies, since it may outlive the colliders.
    std::vector<Shape> solids;
    solids.reserve(shapes.size());
    for (const Shape* shape : shapes) solids.push_back(*shape);
    surface = std::make_shared<WalkableSurface>(std::move(solids), *this);
    sources = std::move(current);
    builtInFrame = Time::Frame();
    return surface;
}

void NavigationMesh::WhenEnabled() {
    enabledMeshes->emplace_back(this);
}

void NavigationMesh::WhenDisabled() {
    std::erase(*enabledMeshes, this);
    surface.reset();
}

std::shared_ptr<const WalkableSurface> Navigation::Surface() {
    return enabledMeshes->empty() ? nullptr : enabledMeshes->back()->Surface();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const auto surface = Surface();
    // The mesh's tiles are counted in whole numbers, which an endless reach would overflow.
    const auto nearest =
        surface ? surface->Nearest(point, Vec3(Clamp(maxDistance, 0.0f, 1e5f))) : std::nullopt;
    // The surface searches a box, whose corners lie farther off than the distance asked. With a
    // distance of 1, a point 0.9 away along both x and z is 1.27 away and is dropped.
    return nearest && glm::distance(*nearest, point) <= maxDistance + 1e-3f ? nearest : std::nullopt;
}

NavigationPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const auto surface = Surface();
    return surface ? surface->FindPath(from, to) : NavigationPath();
}
