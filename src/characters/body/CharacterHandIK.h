#pragma once

#include "characters/body/ModelHelper.h"

namespace Tessarin::Characters {

/// Makes the hands reach for objects.
class CharacterHandIK final : public ModelHelper, public IkListener {
public:
    NESTED_ENUM(Limb, LeftHand, RightHand, NearestHand, BothHands);

    void Reach(Limb limb, Ref<SceneObject> target, float duration);
    /// `NearestHand` lets go with whichever holds something.
    void LetGo(Limb limb, float duration);

    void WhenSolvingIk(HumanoidRig& rig) override;

private:
    struct Hand {
        IkGoal goal;
        Ref<SceneObject> target;
        /// Where the target was last.
        Vec3 position;
        bool reaching = false;
        float duration = 0;
        float progress = 0;
    };

    std::array<Hand, 2> hands{{{IkGoal::LeftHand}, {IkGoal::RightHand}}};
};

}  // namespace Tessarin::Characters
