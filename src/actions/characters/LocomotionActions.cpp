/*
 * Gives content control over how characters move: facing, following, jumping, mounting, ragdoll,
 * teleporting, locomotion settings, the player's input mode and the player's place in a newly
 * loaded scene. Most of these derive from CharacterAction, which finds the character and calls
 * ActOn only if there is one, so their bodies need no check for it. Teleporting waits a frame and
 * is therefore a routine of its own. The last two actions concern the player and do not take a
 * character from content.
 */
#include "actions/Families.h"
#include "actions/characters/CharacterAction.h"
#include "actions/characters/Pinned.h"
#include "characters/PlayerCharacter.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Scenes.h"
#include "scripting/core/Hooks.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Characters {
namespace {

class ActionCharacterDirection final : public CharacterAction {
public:
    CharacterLocomotion::FACE_DIRECTION direction{};
    // Read only when direction is Target.
    TargetPosition directionTarget{TargetPosition::Target::Transform};

    static void Describe(Type<ActionCharacterDirection>& type) {
        using A = ActionCharacterDirection;
        type.Field("character", &A::character).Field("direction", &A::direction);
        type.Field("directionTarget", &A::directionTarget);
    }

    // The facing target is replaced only for Target. Any other direction leaves the previous
    // target stored in the locomotion.
    void ActOn(Character& subject, Ref<SceneObject> invoker) override {
        subject.characterLocomotion.faceDirection = direction;
        if (direction == CharacterLocomotion::FACE_DIRECTION::Target)
            subject.characterLocomotion.faceDirectionTarget = Pinned(directionTarget, invoker);
    }
};

class ActionCharacterFollow final : public CharacterAction {
public:
    NESTED_ENUM(ActionType, Follow, StopFollow);

    ActionType actionType = ActionType::Follow;
    TargetSceneObject followTarget;
    float followMinRadius = 2;
    float followMaxRadius = 4;

    static void Describe(Type<ActionCharacterFollow>& type) {
        using A = ActionCharacterFollow;
        type.Field("character", &A::character).Field("actionType", &A::actionType);
        type.Field("followTarget", &A::followTarget).Field("followMinRadius", &A::followMinRadius);
        type.Field("followMaxRadius", &A::followMaxRadius);
    }

    // Stopping is the same call with a null object, and the radii go along unused by this action's
    // choice. A Follow whose target resolves to nothing makes that same call, so it does not leave
    // an earlier target in place.
    void ActOn(Character& subject, Ref<SceneObject> invoker) override {
        const Ref<SceneObject> followed =
            actionType == ActionType::Follow ? followTarget.GetTransform(invoker) : nullptr;
        subject.characterLocomotion.FollowTarget(followed, followMinRadius, followMaxRadius);
    }
};

class ActionCharacterJump final : public CharacterAction {
public:
    bool overrideJumpForce = false;
    NumberProperty jumpForce{10};

    static void Describe(Type<ActionCharacterJump>& type) {
        using A = ActionCharacterJump;
        // Content calls this field "target" here and in ActionCharacterProperies, but "character"
        // in the other character actions.
        type.Field("target", &A::character).Field("overrideJumpForce", &A::overrideJumpForce);
        type.Field("jumpForce", &A::jumpForce);
    }

    // Without the override the character is left to use its own force, and jumpForce is not
    // resolved at all.
    void ActOn(Character& subject, Ref<SceneObject> invoker) override {
        if (overrideJumpForce) return subject.Jump(jumpForce.GetValue(invoker));
        subject.Jump();
    }
};

class ActionCharacterMount final : public CharacterAction {
public:
    bool mounted = true;

    ActionCharacterMount() : CharacterAction(Source::Player) {}

    static void Describe(Type<ActionCharacterMount>& type) {
        type.Field("character", &ActionCharacterMount::character)
            .Field("mounted", &ActionCharacterMount::mounted);
    }

    // The character component and its controller's collision detection are switched together, both
    // off when mounted and both on when not. Running it with mounted false turns them on whatever
    // their state was before mounting.
    void ActOn(Character& subject, Ref<SceneObject>) override {
        subject.SetEnabled(!mounted);
        subject.characterLocomotion.characterController->detectCollisions = !mounted;
    }
};

class ActionCharacterProperies final : public CharacterAction {
public:
    NESTED_ENUM(Property, IsControllable, CanRun, SetRunSpeed, Height, JumpForce, JumpTimes, Gravity,
                MaxFallSpeed, CanJump);

    Property changeProperty = Property::IsControllable;
    // Used for IsControllable, CanRun and CanJump; every other property takes valueNumber. The one
    // that does not apply is ignored.
    BoolProperty valueBool{true};
    NumberProperty valueNumber{5};

    ActionCharacterProperies() : CharacterAction(Source::Player) {}

    static void Describe(Type<ActionCharacterProperies>& type) {
        using A = ActionCharacterProperies;
        type.Field("target", &A::character).Field("changeProperty", &A::changeProperty);
        type.Field("valueBool", &A::valueBool).Field("valueNumber", &A::valueNumber);
    }

    void ActOn(Character& subject, Ref<SceneObject> invoker) override {
        CharacterLocomotion& locomotion = subject.characterLocomotion;
        // Control and height go through methods of the locomotion, while the rest are plain
        // assignments. JumpTimes uses GetInt because it is a whole count. With the initial
        // valueNumber of 5, for example, JumpTimes becomes 5. A new Property needs a case here, or
        // choosing it would do nothing.
        switch (changeProperty) {
            case Property::IsControllable: locomotion.SetIsControllable(valueBool.GetValue(invoker)); break;
            case Property::CanRun: locomotion.canRun = valueBool.GetValue(invoker); break;
            case Property::SetRunSpeed: locomotion.runSpeed = valueNumber.GetValue(invoker); break;
            case Property::Height: locomotion.ChangeHeight(valueNumber.GetValue(invoker)); break;
            case Property::JumpForce: locomotion.jumpForce = valueNumber.GetValue(invoker); break;
            case Property::JumpTimes: locomotion.jumpTimes = valueNumber.GetInt(invoker); break;
            case Property::Gravity: locomotion.gravity = valueNumber.GetValue(invoker); break;
            case Property::MaxFallSpeed: locomotion.maxFallSpeed = valueNumber.GetValue(invoker); break;
            case Property::CanJump: locomotion.canJump = valueBool.GetValue(invoker); break;
        }
    }
};

class ActionCharacterRagdoll final : public CharacterAction {
public:
    NESTED_ENUM(TurnTo, Ragdoll, Recover);

    TurnTo turnTo = TurnTo::Ragdoll;
    bool autoRecover = false;

    ActionCharacterRagdoll() : CharacterAction(Source::Player) {}

    static void Describe(Type<ActionCharacterRagdoll>& type) {
        using A = ActionCharacterRagdoll;
        type.Field("character", &A::character)
            .Field("turnTo", &A::turnTo)
            .Field("autoRecover", &A::autoRecover);
    }

    // Ragdoll passes true and Recover passes false as the first argument; autoRecover is handed
    // over in both cases.
    void ActOn(Character& subject, Ref<SceneObject>) override {
        subject.SetRagdoll(turnTo == TurnTo::Ragdoll, autoRecover);
    }
};

// Derives from IAction directly, because an InstantAction has no way to wait for the next frame.
class ActionCharacterTeleport final : public IAction {
public:
    TargetCharacter character{TargetCharacter::Target::Player};
    TargetPosition position;
    bool rotate = false;

    static void Describe(Type<ActionCharacterTeleport>& type) {
        using A = ActionCharacterTeleport;
        type.Field("character", &A::character).Field("position", &A::position).Field("rotate", &A::rotate);
    }

    // True means there is nothing to do, as no character was found. With a character it returns
    // false and leaves the move to Execute.
    bool InstantExecute(Ref<SceneObject> target, ActionArray, int) override {
        return !character.GetCharacter(target);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // The character is picked before the wait but the destination after it, so a moving
        // destination is taken where it stands on the next frame.
        const Ref<Character> subject = character.GetCharacter(target);
        co_yield NextFrame{};
        // Without rotate the one-argument Teleport is used, so no rotation is passed; sending a
        // neutral one instead would turn the character.
        if (subject && rotate) {
            subject->characterLocomotion.Teleport(position.GetPosition(target), position.GetRotation(target));
        } else if (subject) {
            subject->characterLocomotion.Teleport(position.GetPosition(target));
        }
        // Reached whether or not anyone was moved, so the list goes on to its next action either
        // way.
        co_yield NextAction;
    }
};

class ActionPlayerMovementInput final : public InstantAction {
public:
    using INPUT_TYPE = PlayerCharacter::INPUT_TYPE;

    INPUT_TYPE inputType = INPUT_TYPE::Directional;
    PlayerCharacter::MOUSE_BUTTON mouseButton{};
    bool invertAxis = false;

    static void Describe(Type<ActionPlayerMovementInput>& type) {
        using A = ActionPlayerMovementInput;
        type.Field("inputType", &A::inputType)
            .Field("mouseButton", &A::mouseButton)
            .Field("invertAxis", &A::invertAxis);
    }

    // Does nothing without a hooked player, or when the hooked object has no PlayerCharacter. The
    // exchange sets the new mode and gives back the old one in one step, so running it again with
    // the same mode does not interrupt the current movement.
    void Run(Ref<SceneObject>) override {
        const auto player = HookPlayer::Instance() ? HookPlayer::Instance()->Get<PlayerCharacter>() : nullptr;
        if (!player) return;
        // The last direction of the old mode would otherwise hold until the first click.
        if (std::exchange(player->inputType, inputType) != inputType)
            player->characterLocomotion.SetDirectionalDirection({});
        using enum INPUT_TYPE;
        // Only the settings that the new mode uses are written. FollowPointer, for example, sets
        // the mouse button and leaves invertAxis as it was, and Directional touches neither.
        if (inputType == PointAndClick || inputType == FollowPointer) player->mouseButtonMove = mouseButton;
        if (inputType == SideScrollX || inputType == SideScrollZ) player->invertAxis = invertAxis;
    }
};

class ActionLoadScenePlayer final : public InstantAction {
public:
    StringProperty sceneName;
    // Position and rotation are fixed values from content; only the scene's name is resolved
    // against the target.
    Vec3 playerPosition;
    Quat playerRotation;

    static void Describe(Type<ActionLoadScenePlayer>& type) {
        using A = ActionLoadScenePlayer;
        type.Field("sceneName", &A::sceneName).Field("playerPosition", &A::playerPosition);
        type.Field("playerRotation", &A::playerRotation);
    }

    void Run(Ref<SceneObject> target) override {
        // The scene is made at the end of the frame. If it cannot be, no later one is to take this placement.
        if (Scenes::Load(sceneName.GetValue(target)))
            *PlayerCharacter::ON_LOAD_SCENE_DATA = Character::OnLoadSceneData{playerPosition, playerRotation};
    }
};

}  // namespace
}  // namespace Tessarin::Characters

// All are registered against IAction: CharacterAction has no Describe, so each action lists its
// character field itself. The strings are the names content uses and must stay exactly as they
// are.
void Tessarin::Core::RegisterLocomotionActions(TypeRegistry& types) {
    using namespace Characters;
    types.Add<ActionCharacterDirection, IAction>("ActionCharacterDirection");
    types.Add<ActionCharacterFollow, IAction>("ActionCharacterFollow");
    types.Add<ActionCharacterJump, IAction>("ActionCharacterJump");
    types.Add<ActionCharacterMount, IAction>("ActionCharacterMount");
    types.Add<ActionCharacterProperies, IAction>("ActionCharacterProperies");
    types.Add<ActionCharacterRagdoll, IAction>("ActionCharacterRagdoll");
    types.Add<ActionCharacterTeleport, IAction>("ActionCharacterTeleport");
    types.Add<ActionPlayerMovementInput, IAction>("ActionPlayerMovementInput");
    types.Add<ActionLoadScenePlayer, IAction>("ActionLoadScenePlayer");
}
