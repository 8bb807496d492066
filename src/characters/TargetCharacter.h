#pragma once

#include "characters/Character.h"
#include "scripting/targets/Selector.h"

namespace Tessarin::Core {

DESCRIBED_ENUM(CharacterSource, Player, Invoker, Character, LocalVariable, GlobalVariable, ListVariable);

/// Names a character. An object stands for the first character on or below it, or else above it. Where the
/// source is missing, other than an invoker, it gives the character that it found last.
struct TargetCharacter : Selector<CharacterSource> {
    using Target = CharacterSource;

    TargetCharacter() : Selector(Target::Character) {}
    explicit TargetCharacter(Target target) : Selector(target) {}

    static void Describe(Type<TargetCharacter>& type);

    Ref<Characters::Character> GetCharacter(Ref<SceneObject> invoker) const;

    /// In between, each change of its variable raises `eventChangeVariable`.
    void StartListeningVariableChanges(Ref<SceneObject> invoker) {
        watch.Listen(true, *this, invoker, eventChangeVariable);
    }
    void StopListeningVariableChanges(Ref<SceneObject> invoker) {
        watch.Listen(false, *this, invoker, eventChangeVariable);
    }

    Ref<Characters::Character> character;
    Event<> eventChangeVariable;

private:
    mutable Ref<Characters::Character> cacheCharacter;
    /// The invoker that was searched last.
    mutable int cacheCharacterID = 0;
    VariableWatch watch;
};

}  // namespace Tessarin::Core
