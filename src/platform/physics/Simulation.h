#pragma once

#include <memory>

#include "platform/physics/Collider.h"

/// Two colliders that touch after a step.
struct Touching {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    /// From the second to the first.
    Vec3 normal;
    bool isTrigger = false;
};

/// Moves the rigid bodies that are not kinematic. It costs nothing while there are none.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// Gives the contacts of solids, and the triggers that a fast body crossed on the way.
    std::vector<Touching> Step(Vec3 gravity);

private:
    class World;

    std::unique_ptr<World> world;
};
