#pragma once

#include "platform/render/renderers/Renderer.h"

namespace Game::Scripts::BloodSample {

/// Sloshes the liquid that its object's renderer shows, when the object is moved or turned.
class Wobble final : public Component {
public:
    /// The most that one frame adds.
    float MaxWobble = 0.03f;
    float WobbleSpeed = 5;
    float RecoveryRate = 1;

    static void Describe(Type<Wobble>& type);

    void WhenStarted() override;
    void EachFrame() override;

private:
    float Push(float velocity, float turn) const;

    Ref<Renderer> rend;
    Vec3 prevPos;
    Vec3 prevRot;
    float wobbleAmountToAddX = 0;
    float wobbleAmountToAddZ = 0;
};

}  // namespace Game::Scripts::BloodSample
