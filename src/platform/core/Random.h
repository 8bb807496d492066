#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Maths.h"

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From 0 to 1, both included.
    float Fraction();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` is excluded; `low` when the two are equal.
    int Range(int low, int high);
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

/// The run's stream, seeded by `--seed`.
RandomStream& Random();

/// A new identifier of 32 lower-case hexadecimal digits, with four hyphens among them if asked. These key
/// stored records, so they do not follow the seed.
std::string NewIdentifier(bool hyphenated);

/// Smooth gradient noise from 0 to 1, and 0.5 at whole coordinates.
float Noise(float x, float y);
