#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x is right, y up and z forward. Angles are degrees. Vectors start as zero, rotations and matrices as
// identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = std::numbers::pi_v<float>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unlike `std::clamp`, sound when `low` is above `high`, as content may have it.
template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies from `from` to `to`, as 0 to 1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);

// These stop at the limits of int, and give 0 for a not-a-number.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// `value` wrapped into 0 to `length`.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat Slerp(Quat from, Quat to, float t);
/// The angle between two directions, or the turn from one rotation to another: 0 to 180.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
