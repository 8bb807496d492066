#pragma once

#include "characters/TargetCharacter.h"
#include "characters/animation/CharacterAnimator.h"
#include "scripting/lists/IAction.h"

namespace Tessarin::Characters {

/// An instant action on a character; with none it does nothing. Each leaf describes `character` itself, as
/// some call it "target".
class CharacterAction : public InstantAction {
public:
    TargetCharacter character;

protected:
    using Source = TargetCharacter::Target;

    explicit CharacterAction(Source source = Source::Character) : character(source) {}

    virtual void ActOn(Character& subject, Ref<SceneObject> invoker) = 0;

private:
    void Run(Ref<SceneObject> invoker) final {
        if (const Ref<Character> subject = character.GetCharacter(invoker)) ActOn(*subject, invoker);
    }
};

/// The same for a character's animator.
class AnimatorAction : public CharacterAction {
public:
    static void Describe(Type<AnimatorAction>& type) {
        type.Base<IAction>().Field("character", &AnimatorAction::character);
    }

protected:
    using CharacterAction::CharacterAction;

    virtual void Animate(CharacterAnimator& animator, Ref<SceneObject> invoker) = 0;

private:
    void ActOn(Character& subject, Ref<SceneObject> invoker) final {
        if (const Ref<CharacterAnimator> animator = subject.GetCharacterAnimator())
            Animate(*animator, invoker);
    }
};

}  // namespace Tessarin::Characters
