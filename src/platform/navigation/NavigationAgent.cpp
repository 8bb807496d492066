/*
 * Walks an object along a path over the walkable surface, corner by corner. SetDestination stores
 * the path together with its goal and surface, and EachFrame uses these to plan again when the
 * surface has been replaced. The velocity of one frame is the starting pace of the next.
 */
#include "platform/navigation/NavigationAgent.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/navigation/WalkableSurface.h"

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed).Field("angularSpeed", &NavigationAgent::angularSpeed);
    type.Field("acceleration", &NavigationAgent::acceleration).Field("radius", &NavigationAgent::radius);
    type.Field("height", &NavigationAgent::height).Field("isStopped", &NavigationAgent::isStopped);
    type.Operation("SetDestination", &NavigationAgent::SetDestination);
}

bool NavigationAgent::SetDestination(Vec3 destination) {
    SetPath(Navigation::FindPath(Owner()->Position(), destination), destination);
    return HasPath();
}

// Leaves the velocity alone, so a moving agent keeps its pace when it is sent elsewhere.
void NavigationAgent::SetPath(NavigationPath newPath, Vec3 destination) {
    path = std::move(newPath);
    nextCorner = 0;
    goal = destination;
    surface = Navigation::Surface();
}

void NavigationAgent::ResetPath() {
    path = {};
    nextCorner = 0;
    velocity = {};
}

void NavigationAgent::Warp(Vec3 position) {
    ResetPath();
    // With no surface near enough, the position is taken as given.
    Owner()->SetPosition(PlaceOnMesh(position).value_or(position));
}

float NavigationAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Owner()->Position();
    for (size_t i = nextCorner; i < path.corners.size(); ++i)
        distance += glm::distance(std::exchange(from, path.corners[i]), path.corners[i]);
    return distance;
}

std::optional<Vec3> NavigationAgent::PlaceOnMesh(Vec3 position) const {
    const auto current = Navigation::Surface();
    return current ? current->Nearest(position, {2 * radius, height / 2, 2 * radius}) : std::nullopt;
}

void NavigationAgent::EachFrame() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    // Zeroed up front, so that each return below leaves the agent at rest.
    const float pace = glm::length(std::exchange(velocity, {}));
    if (isStopped || !HasPath()) return;
    const auto current = Navigation::Surface();
    if (!current) return ResetPath();
    if (current != surface.lock() && !SetDestination(goal)) return;

    // The highest speed that can still brake to zero at the goal: with an acceleration of 8 and 1
    // left to go, it is 4.
    const float slowEnoughToStop = std::sqrt(2 * std::max(acceleration, 0.0f) * RemainingDistance());
    float stride = std::min({pace + acceleration * delta, speed, slowEnoughToStop}) * delta;
    SceneObject& object = *Owner();
    const Vec3 start = object.Position();
    Vec3 position = start;
    // One stride may pass several corners: of 5, a corner 2 away uses up 2 and leaves 3 for the
    // next leg.
    for (; HasPath(); ++nextCorner) {
        const Vec3 corner = path.corners[nextCorner];
        const float distance = glm::distance(position, corner);
        position = MoveTowards(position, corner, std::max(stride, 0.0f));
        if (distance > stride) break;
        stride -= distance;
    }
    // Taken before the height is corrected, so that snapping to the ground does not count as pace.
    velocity = (position - start) / delta;
    // Between two corners the ground need not be flat.
    if (const auto ground = current->Nearest(position, {0.1f, height / 2, 0.1f})) position.y = ground->y;
    object.SetPosition(position);

    // Flattened so that slopes do not tilt the object. Without sideways movement it keeps its
    // rotation.
    const Vec3 heading = Normalized(Vec3(velocity.x, 0, velocity.z));
    if (heading != Vec3())
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * delta));
}
