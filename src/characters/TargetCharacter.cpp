/*
 * Finds the character that a target setting stands for and remembers it, so that repeated calls
 * can often skip the search through the object's children and parents.
 */
#include "characters/TargetCharacter.h"

#include "scripting/core/Hooks.h"

namespace Tessarin::Core {

using Characters::Character;

namespace {

Ref<Character> CharacterOf(const SceneObject& object) {
    const Ref<Character> below = object.GetInChildren<Character>();
    return below ? below : object.GetInParents<Character>();
}

}  // namespace

void TargetCharacter::Describe(Type<TargetCharacter>& type) {
    type.Base<Selector>().Field("character", &TargetCharacter::character);
    type.Field("eventChangeVariable", &TargetCharacter::eventChangeVariable);
    type.ShortForm([](TargetCharacter& self, const Node& node, Reader& reader) {
        // Returning false for anything but a scalar marks the short form as not used.
        if (node.IsScalar()) ReadObjectOrKind(node, reader, self.target, Target::Character, self.character);
        return node.IsScalar();
    });
}

Ref<Character> TargetCharacter::GetCharacter(Ref<SceneObject> invoker) const {
    if (target == Target::Player) {
        if (HookPlayer::Instance()) cacheCharacter = HookPlayer::Instance()->Get<Character>();
    } else if (target == Target::Character) {
        if (character) cacheCharacter = character;
    } else if (target != Target::Invoker) {
        const Ref<SceneObject> object = VariableObject(invoker);
        // Searches again only if the cached character is not on this very object. One found on a
        // child or parent has another owner, so it is looked up on each call.
        if (object && (!cacheCharacter || cacheCharacter->Owner() != object))
            cacheCharacter = CharacterOf(*object);
    } else if (!invoker) {
        // Without an invoker the cache is dropped too, unlike for the other sources.
        cacheCharacter = nullptr;
    } else if (!cacheCharacter || cacheCharacterID != invoker->InstanceId()) {
        cacheCharacter = CharacterOf(*invoker);
        cacheCharacterID = invoker->InstanceId();
    }
    return cacheCharacter;
}

}  // namespace Tessarin::Core
