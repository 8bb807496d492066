/*
 * Describes a way of being as data: the controller to play, and optional clips that lead in and
 * out of it. The clips go to the animation as gestures, so they lie over the states while those
 * change beneath.
 */
#include "characters/animation/CharacterState.h"

#include "characters/animation/CharacterAnimation.h"
#include "platform/content/Type.h"

namespace Tessarin::Characters {

namespace {
constexpr float Transition = 0.15f;
}

void CharacterState::Describe(Type<CharacterState>& description) {
    using S = CharacterState;
    description.Field("type", &S::type).Field("rtcSimple", &S::rtcSimple);
    description.Field("rtcLocomotion", &S::rtcLocomotion).Field("rtcOther", &S::rtcOther);
    description.Field("enterClip", &S::enterClip).Field("enterAvatarMask", &S::enterAvatarMask);
    description.Field("exitClip", &S::exitClip).Field("exitAvatarMask", &S::exitAvatarMask);
}

// Only the slot that `type` names is looked at. If it is empty the result is null, even when
// another slot is filled.
Ref<AnimatorController> CharacterState::GetRuntimeAnimatorController() const {
    switch (type) {
        case StateType::Simple: return rtcSimple;
        case StateType::Locomotion: return rtcLocomotion;
        case StateType::Other: return rtcOther;
    }
    return {};
}

// Fades in and out over 0.15 each, so a clip of 1 second has full weight from 0.15 to 0.85.
// Without a clip nothing happens.
void CharacterState::StartState(CharacterAnimation& animation) const {
    if (enterClip) animation.CrossFadeGesture(enterClip, enterAvatarMask, Transition, Transition, 1);
}

void CharacterState::ExitState(CharacterAnimation& animation) const {
    if (exitClip) animation.CrossFadeGesture(exitClip, exitAvatarMask, Transition, Transition, 1);
}

void AnimationClipGroup::Describe(Type<AnimationClipGroup>& type) {
    type.Field("message", &AnimationClipGroup::message);
}

}  // namespace Tessarin::Characters
