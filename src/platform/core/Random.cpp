/*
 * Makes repeatable random numbers by stepping a 64-bit counter and scrambling it, and shapes them
 * into ranges, points and directions. `Noise` uses the same scrambling on grid coordinates instead
 * of a stream, so it draws nothing and gives the same height for the same place. `NewIdentifier`
 * has its own stream, seeded from the system, and leaves the run's untouched.
 */
#include "platform/core/Random.h"

#include <random>

#include <fmt/format.h>

#include "platform/core/PerRun.h"

namespace {

PerRun<RandomStream> runStream;

// Each step can be undone, so different inputs never give the same output.
uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

/// The height at `offset` from a lattice point of the random slope through that point.
float Slope(Vec2 corner, Vec2 offset) {
    const uint64_t x = static_cast<uint32_t>(TruncateToInt(corner.x));
    const uint64_t y = static_cast<uint32_t>(TruncateToInt(corner.y));
    // Zero scrambles to zero, hence the 1 added. The top 16 bits pick one of 65536 directions.
    const float angle = static_cast<float>(Scramble((x << 32 | y) + 1) >> 48) * (2 * Pi / 65536);
    return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

}  // namespace

uint64_t RandomStream::Bits() {
    return Scramble(state += 0x9E3779B97F4A7C15);
}

float RandomStream::Fraction() {
    constexpr int Largest = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 40) / Largest;
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Fraction();
}

int RandomStream::Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    if (span == 0) return low;
    // `Range(5, 2)` has a span of -3, so the step is 0 to 2 and the result 5, 4 or 3.
    const auto step = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + step : low - step);
}

Vec2 RandomStream::InUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Fraction());
}

Vec3 RandomStream::InUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Fraction());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() {
    return *runStream;
}

std::string NewIdentifier(bool hyphenated) {
    static RandomStream stream(uint64_t{std::random_device()()} << 32 | std::random_device()());
    const uint64_t high = stream.Bits();
    std::string text = fmt::format("{:016x}{:016x}", high, stream.Bits());
    if (hyphenated) {
        // Working from the back keeps the earlier positions valid as the text grows.
        for (const size_t position : {20, 16, 12, 8}) text.insert(position, 1, '-');
    }
    return text;
}

float Noise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 t = Vec2(x, y) - cell;
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const Vec2 blend = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    const auto at = [&](float dx, float dy) { return Slope(cell + Vec2(dx, dy), t - Vec2(dx, dy)); };
    const float height = Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
    // The blended height stays within about 0.707 either side of 0, which this scales to 0.5.
    return Clamp01(0.5f + height * std::numbers::sqrt2_v<float> / 2);
}
