#pragma once

#include "characters/body/ModelHelper.h"

namespace Tessarin::Characters {

/// Sets the feet down on uneven ground, as far as the clips' "IK_leftFoot" and "IK_rightFoot" say that they
/// are planted.
class CharacterFootIK final : public ModelHelper, public IkListener {
public:
    static constexpr float FOOT_OFFSET_Y = 0.1f;
    static constexpr float SMOOTH_POSITION = 0.1f;
    static constexpr float SMOOTH_ROTATION = 0.1f;
    static constexpr float SMOOTH_WEIGHT = 0.2f;
    static constexpr float BODY_MAX_INCLINE = 10;

    void WhenSolvingIk(HumanoidRig& rig) override;
    void AfterFrame() override;

private:
    /// How far the ground under that foot lies below the character.
    float PlaceFoot(HumanoidRig& rig, IkGoal foot, float weight) const;
    void Lean(HumanoidRig& rig);

    /// Falls to 0 in the air.
    float grip = 1;
    float gripSpeed = 0;
    /// How far the model is lowered, and how far it should be.
    float drop = 0;
    float dropSpeed = 0;
    float wantedDrop = 0;
    /// Forward, in degrees.
    float incline = 0;
    float inclineSpeed = 0;
};

}  // namespace Tessarin::Characters
