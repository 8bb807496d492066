/*
 * Float, vector and rotation helpers, arranged so that equal ends, a zero length or a zero vector
 * never lead to a division by zero. Damping and normalizing each share one template between their
 * overloads, and the conversions to int all end in `TruncateToInt`. A vector too short to
 * normalize comes back as exactly zero, which `AngleAxis` and `LookRotation` test for. Nothing is
 * kept between calls: `SmoothDamp` leaves its velocity with the caller.
 */
#include "platform/core/Maths.h"

#include <limits>

namespace {

constexpr float Tiny = 1e-5f;

template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : T(0);
}

// Solves the spring exactly over the whole step instead of adding up forces, so a long frame
// cannot make it swing ever wider. The caller must hand the same `velocity` back at the next step.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    const T left = (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A negative product means that the step crossed the target, so it lands there and stops: an
    // offset of 3 that became -0.5 gives -1.5.
    if (glm::dot(offset, left) >= 0) return target + left;
    velocity = T(0);
    return target;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    const float eased = t * t * (3 - 2 * t);
    return to * eased + from * (1 - eased);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, as converting a double outside the range of int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Repeat(float value, float length) {
    // With a length of 360, -30 floors to -1 turns and gives 330. Rounding can turn a tiny
    // negative value into `length` itself.
    return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, the gap of -340 wraps to 20; from 10 to 350, it stays 340 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + (gap < 0 ? -maxStep : maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target
                                                : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding just below 0 reads as 0 rather than almost 360, while -90 becomes 270.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(0.0f, angle); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` parallel to `forward` gives a zero cross product. The world's up is tried next, and
    // its right serves when `forward` is itself vertical.
    if (right == Vec3(0)) right = Normalized(glm::cross(Axis::Up, forward));
    if (right == Vec3(0)) right = Axis::Right;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
    // the shorter way round.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go, a limit of 30 goes a third of the way. A negative limit stays at
    // `from`.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}
