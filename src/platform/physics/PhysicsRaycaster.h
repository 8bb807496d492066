#pragma once

#include "platform/interface/events/EventSystem.h"

/// Lets pointer events reach the colliders that the camera beside it sees.
class PhysicsRaycaster final : public Raycaster {
public:
    std::optional<PointerHit> Raycast(Vec2 screenPoint) override;
};
