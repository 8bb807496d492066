#pragma once

#include "characters/animation/CharacterAnimator.h"

namespace Tessarin::Characters {

/// A component that a `CharacterAnimator` puts on its model.
class ModelHelper : public Component {
public:
    void Setup(Ref<CharacterAnimator> owner) {
        characterAnimator = owner;
        character = owner->GetCharacter();
    }

protected:
    Ref<CharacterAnimator> characterAnimator;
    Ref<Character> character;
};

}  // namespace Tessarin::Characters
