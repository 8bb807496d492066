#pragma once

#include "platform/navigation/NavigationMesh.h"

/// Walks its object along a path on the navigation mesh, and finds a new one when the mesh changes.
class NavigationAgent final : public Component {
public:
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    float acceleration = 8;
    /// Its size says how far from the mesh it may be and still count as on it.
    float radius = 0.5f;
    float height = 2;
    /// It keeps its path, but stands.
    bool isStopped = false;

    static void Describe(Type<NavigationAgent>& type);

    /// False, and no path, if there is no way even towards it.
    bool SetDestination(Vec3 destination);
    void SetPath(NavigationPath newPath, Vec3 destination);
    void ResetPath();
    /// Puts the object there at once, without a path.
    void Warp(Vec3 position);

    /// It has some way still to go.
    bool HasPath() const { return nextCorner < path.corners.size(); }
    NavigationPath::Status PathStatus() const { return path.status; }
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }
    bool IsOnMesh() const { return PlaceOnMesh(Owner()->Position()).has_value(); }

    void EachFrame() override;
    void WhenDisabled() override { ResetPath(); }

private:
    std::optional<Vec3> PlaceOnMesh(Vec3 position) const;

    NavigationPath path;
    size_t nextCorner = 0;
    Vec3 goal;
    /// What the path was found on.
    std::weak_ptr<const WalkableSurface> surface;
    Vec3 velocity;
};
