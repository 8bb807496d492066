#pragma once

#include "characters/body/ModelHelper.h"

namespace Tessarin::Characters {

/// Passes the events of a model's clips on to its character.
class CharacterAnimatorEvents final : public ModelHelper, public AnimationEventListener {
public:
    void WhenAnimationEvent(const AnimationEvent& event, float weight) override;
    void WhenDisabled() override;

private:
    void Constrain(CharacterLocomotion::ANIM_CONSTRAINT constraint, float timeout);

    RoutineHandle release;
};

}  // namespace Tessarin::Characters
