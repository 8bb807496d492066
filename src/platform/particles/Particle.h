#pragma once

#include "platform/core/Color.h"
#include "platform/core/Maths.h"

/// Its position and velocity are in the world or in its effect's object, as the effect's `space` says.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    /// Before the size over life. A flat particle uses x and y.
    Vec3 startSize{1};
    Color startColor = Color::White();
    float startLifetime = 1;
    /// At 0 it no longer shows, and is removed when the particles next move.
    float remainingLifetime = 1;
    /// Degrees, and degrees a second.
    float angle = 0;
    float spin = 0;
    /// A unit vector of its own, which sets how it tumbles and wanders.
    Vec3 quirk{0, 1, 0};

    float Age() const { return startLifetime - remainingLifetime; }
    /// From 0 at birth to 1.
    float LifeSpent() const { return InverseLerp(startLifetime, 0, remainingLifetime); }
};
