/*
 * Fires triggers when a character jumps, lands or takes a step. The base resolves the character
 * once at the start, remembers its object and calls the leaf's ListenTo, which adds a handler to
 * the matching event. From then on the event drives everything: the handler filters or stores its
 * argument and runs the trigger with the remembered object.
 */
#include "actions/Families.h"
#include "characters/TargetCharacter.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/triggers/Igniter.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Characters {
namespace {

/// Listens to the character that it finds when it starts, and fires with that character's object.
class CharacterIgniter : public Igniter {
public:
    TargetCharacter character{TargetCharacter::Target::Player};

    static void Describe(Type<CharacterIgniter>& type) {
        type.Base<Igniter>().Field("character", &CharacterIgniter::character);
    }

    // With no character at the start it never listens, as there is no second try. The subject is
    // set before ListenTo so that a handler can rely on it from its first call.
    void WhenStarted() final {
        const Ref<Character> found = character.GetCharacter(Owner());
        if (!found) return;
        subject = found->Owner();
        ListenTo(*found);
    }

protected:
    virtual void ListenTo(Character& found) = 0;

    Ref<SceneObject> subject;
};

class IgniterOnJump final : public CharacterIgniter {
public:
    /// Below 0 stands for any.
    int jumpChain = 0;

    static void Describe(Type<IgniterOnJump>& type) { type.Field("jumpChain", &IgniterOnJump::jumpChain); }

    void ListenTo(Character& found) override {
        // The handler reads jumpChain when the jump happens, not when it was added. At the initial
        // 0 only chain 0 fires; at 2 only chain 2 does; at -1 all of them do.
        found.onJump.Add(this, [this](int chain) {
            if (jumpChain < 0 || chain == jumpChain) ExecuteTrigger(subject);
        });
    }
};

class IgniterOnLand final : public CharacterIgniter {
public:
    VariableProperty storeVerticalSpeed;

    static void Describe(Type<IgniterOnLand>& type) {
        type.Field("storeVerticalSpeed", &IgniterOnLand::storeVerticalSpeed);
    }

    void ListenTo(Character& found) override {
        found.onLand.Add(this, [this](float speed) {
            // The speed is stored before the trigger runs, so what the trigger starts can already
            // read it.
            storeVerticalSpeed.Set(speed, subject);
            ExecuteTrigger(subject);
        });
    }
};

class IgniterCharacterStep final : public CharacterIgniter {
public:
    using STEP = CharacterLocomotion::STEP;

    STEP step = STEP::Any;

    static void Describe(Type<IgniterCharacterStep>& type) {
        type.Field("step", &IgniterCharacterStep::step);
    }

    void ListenTo(Character& found) override {
        found.onStep.Add(this, [this](STEP foot) {
            // Any matches from either side: an igniter set to Any takes every step, and a step
            // reported as Any satisfies every igniter.
            if (foot == step || foot == STEP::Any || step == STEP::Any) ExecuteTrigger(subject);
        });
    }
};

}  // namespace
}  // namespace Tessarin::Characters

void Tessarin::Core::RegisterCharacterIgniters(TypeRegistry& types) {
    using namespace Characters;
    // Registered against CharacterIgniter, whose Describe supplies the character field that the
    // leaves leave out.
    types.Add<IgniterOnJump, CharacterIgniter>("IgniterOnJump");
    types.Add<IgniterOnLand, CharacterIgniter>("IgniterOnLand");
    types.Add<IgniterCharacterStep, CharacterIgniter>("IgniterCharacterStep");
}
