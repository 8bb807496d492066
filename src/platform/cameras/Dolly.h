#pragma once

#include "platform/core/SceneObject.h"

/// A smooth track through waypoints. A position on it counts waypoints from 0: 1.5 is between the second and
/// the third.
class DollyPath : public Component {
public:
    /// In its object's space.
    std::vector<Vec3> waypoints;

    static void Describe(Type<DollyPath>& type);

    float MaxPosition() const;
    /// In the world.
    Vec3 PointAt(float position) const;
};

/// Carries its object along a path, facing the way that the path goes, and stops at the ends.
class DollyCart : public Component {
public:
    Ref<DollyPath> path;
    float position = 0;
    /// Waypoints a second.
    float speed = 0;

    static void Describe(Type<DollyCart>& type);

    void EachFrame() override;
};
