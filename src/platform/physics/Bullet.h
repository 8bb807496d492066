#pragma once

// For this folder's source files only. The double-precision libraries are linked: in single precision,
// distances to a large floor are out by millimetres.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "platform/core/Maths.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized(),
                       ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// Stands a capsule, which lies along y, between two points.
inline btTransform CapsulePlacement(Vec3 from, Vec3 to) {
    const btVector3 along = ToBullet(to - from);
    const btQuaternion turn =
        along.fuzzyZero() ? btQuaternion::getIdentity() : shortestArcQuat({0, 1, 0}, along.normalized());
    return btTransform(turn, ToBullet((from + to) * 0.5f));
}
