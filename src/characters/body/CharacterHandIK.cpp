/*
 * Draws the hands to objects. Reach and LetGo only note what each hand should do; WhenSolvingIk
 * then moves its progress towards 1 or 0 and uses that as the weight of its IK goal. Progress
 * outlives a new order, so a hand that is redirected midway does not start again from the clip's
 * pose.
 */
#include "characters/body/CharacterHandIK.h"

namespace Tessarin::Characters {

namespace {

bool Includes(CharacterHandIK::Limb limb, IkGoal hand) {
    using enum CharacterHandIK::Limb;
    // Only the opposite hand is ruled out, so `BothHands` and `NearestHand` include either one.
    return limb != (hand == IkGoal::LeftHand ? RightHand : LeftHand);
}

}  // namespace

void CharacterHandIK::Reach(Limb limb, Ref<SceneObject> target, float duration) {
    if (!target) return;
    if (limb == Limb::NearestHand) {
        const auto distance = [&](HumanBone name) {
            const Ref<SceneObject> bone = characterAnimator->animator->Bone(name);
            // A missing bone counts as infinitely far, so the other hand is chosen; on a tie it is
            // the right one.
            return bone ? glm::distance(bone->Position(), target->Position()) : INFINITY;
        };
        limb =
            distance(HumanBone::LeftHand) < distance(HumanBone::RightHand) ? Limb::LeftHand : Limb::RightHand;
    }
    for (Hand& hand : hands) {
        if (Includes(limb, hand.goal))
            hand = {hand.goal, target, target->Position(), true, duration, hand.progress};
    }
}

void CharacterHandIK::LetGo(Limb limb, float duration) {
    for (Hand& hand : hands) {
        if (!Includes(limb, hand.goal)) continue;
        hand.reaching = false;
        hand.duration = duration;
    }
}

void CharacterHandIK::WhenSolvingIk(HumanoidRig& rig) {
    for (Hand& hand : hands) {
        // Once the target is gone the last position stays, so the hand eases back from there.
        if (hand.target) hand.position = hand.target->Position();
        const float wanted = hand.reaching && hand.target && characterAnimator->useHandIK ? 1 : 0;
        // With a duration of 0.5 and a frame of 0.02 seconds, progress moves by 0.04. A duration
        // of zero jumps straight to the end and avoids the division.
        hand.progress =
            hand.duration > 0 ? MoveTowards(hand.progress, wanted, Time::Delta() / hand.duration) : wanted;
        if (hand.progress > 0) rig.SetGoalPosition(hand.goal, hand.position, SmoothStep(0, 1, hand.progress));
    }
}

}  // namespace Tessarin::Characters
