#pragma once

#include "platform/animation/AnimatorController.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Characters {

class CharacterAnimation;

/// A way for a character to be, such as sitting: a controller, with gestures that lead in and out.
class CharacterState final : public DataAsset {
public:
    NESTED_ENUM(StateType, Simple, Locomotion, Other);

    StateType type = StateType::Simple;
    Ref<AnimatorController> rtcSimple;
    Ref<AnimatorController> rtcLocomotion;
    Ref<AnimatorController> rtcOther;
    Ref<AnimationClip> enterClip;
    Ref<AvatarMask> enterAvatarMask;
    Ref<AnimationClip> exitClip;
    Ref<AvatarMask> exitAvatarMask;

    static void Describe(Type<CharacterState>& description);

    /// The one of its type.
    Ref<AnimatorController> GetRuntimeAnimatorController() const;
    void StartState(CharacterAnimation& animation) const;
    void ExitState(CharacterAnimation& animation) const;
};

/// A note for those who write content.
class AnimationClipGroup final : public DataAsset {
public:
    std::string message;

    static void Describe(Type<AnimationClipGroup>& type);
};

}  // namespace Tessarin::Characters
