/*
 * Turns named events in a model's clips into footsteps and short holds on the character's
 * locomotion. A hold lasts as many seconds as the event's value says, and then a routine lifts it.
 */
#include "characters/animation/CharacterAnimatorEvents.h"

namespace Tessarin::Characters {

using STEP = CharacterLocomotion::STEP;
using enum CharacterLocomotion::ANIM_CONSTRAINT;

void CharacterAnimatorEvents::WhenAnimationEvent(const AnimationEvent& event, float weight) {
    constexpr float LeastStepWeight = 0.4f;
    if (event.name == "Event_KeepPosition") Constrain(KEEP_POSITION, event.value);
    if (event.name == "Event_KeepMovement") Constrain(KEEP_MOVEMENT, event.value);
    // Holds count at any weight, steps only from 0.4 up: of two walks blended 0.7 to 0.3, just the
    // first is heard.
    if (weight < LeastStepWeight) return;
    if (event.name == "Event_LeftStep") character->onStep.Raise(STEP::Left);
    if (event.name == "Event_RightStep") character->onStep.Raise(STEP::Right);
    if (event.name == "Event_BothSteps") character->onStep.Raise(STEP::Any);
}

void CharacterAnimatorEvents::Constrain(CharacterLocomotion::ANIM_CONSTRAINT constraint, float timeout) {
    character->characterLocomotion.SetAnimatorConstraint(constraint);
    // Otherwise the timer of an earlier hold would cut this one short.
    release.Stop();
    release =
        CallLater(timeout, {this, [this] { character->characterLocomotion.SetAnimatorConstraint(NONE); }});
}

// Its routine stops with it, and the constraint would stay for ever.
void CharacterAnimatorEvents::WhenDisabled() {
    if (character && release.Run()) character->characterLocomotion.SetAnimatorConstraint(NONE);
}

}  // namespace Tessarin::Characters
