#pragma once

#include "platform/physics/CapsuleMover.h"

namespace Tessarin::Characters {

/// The first solid below a point that is neither a character's capsule nor part of `model`.
inline std::optional<RayHit> GroundBelow(Vec3 point, float depth, LayerMask layers, Ref<SceneObject> model) {
    for (const RayHit& hit : Physics::RaycastAll({point, -Axis::Up}, depth, layers, Triggers::Ignore)) {
        if (!hit.collider.As<CapsuleMover>() && !hit.collider->Owner()->IsWithin(model)) return hit;
    }
    return std::nullopt;
}

}  // namespace Tessarin::Characters
