/*
 * Adds the animation types to a registry, each under a text name that is the same as its class
 * name.
 */
#include "platform/animation/Register.h"

#include "platform/animation/Animator.h"
#include "platform/animation/HeadLookAt.h"
#include "platform/content/TypeRegistry.h"

void RegisterAnimation(TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip");
    types.Add<AnimatorController>("AnimatorController");
    types.Add<AvatarMask>("AvatarMask");
    types.Add<Animator>("Animator");
    types.Add<HeadLookAt>("HeadLookAt");
}
