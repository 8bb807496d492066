/*
 * Enters the character, camera and interaction types in the registry that the caller passes in.
 * Each entry ties a C++ type to a name, and where a second type is given, that is the base it is
 * registered under.
 */
#include "characters/Register.h"

#include "characters/PlayerCharacter.h"
#include "characters/animation/CharacterAnimatorEvents.h"
#include "characters/body/CharacterAttachments.h"
#include "characters/body/CharacterFootIK.h"
#include "characters/body/CharacterHandIK.h"
#include "characters/body/CharacterHeadTrack.h"
#include "characters/camera/CameraController.h"
#include "characters/camera/PlacedMotors.h"
#include "characters/camera/SteeredMotors.h"
#include "characters/interaction/Hotspot.h"
#include "characters/interaction/TouchStickManager.h"
#include "platform/content/TypeRegistry.h"

// Declared in the global namespace, so the namespaces are opened inside the body, where they
// affect nothing outside it.
void RegisterCharacters(TypeRegistry& types) {
    using namespace Tessarin;
    using namespace Tessarin::Characters;
    // The bases form a chain: PlayerCharacter is entered under Character, and Character under
    // GlobalID.
    types.Add<Character, GlobalID>("Character");
    types.Add<PlayerCharacter, Character>("PlayerCharacter");
    types.Add<CharacterAnimator>("CharacterAnimator");
    types.Add<CharacterState>("CharacterState");
    types.Add<AnimationClipGroup>("AnimationClipGroup");
    types.Add<CharacterAnimatorEvents>("CharacterAnimatorEvents");
    types.Add<CharacterAttachments>("CharacterAttachments");
    types.Add<CharacterFootIK>("CharacterFootIK");
    types.Add<CharacterHandIK>("CharacterHandIK");
    types.Add<CharacterHeadTrack>("CharacterHeadTrack");

    using namespace Tessarin::Camera;
    types.Add<CameraController>("CameraController");
    types.Add<CameraMotor>("CameraMotor");
    // These two name ICameraMotorType directly, while the motors after them name HeadedMotor or
    // SteeredMotor. Those two bases get no entry of their own here.
    types.Add<CameraMotorTypeFixed, ICameraMotorType>("CameraMotorTypeFixed");
    types.Add<CameraMotorTypeTarget, ICameraMotorType>("CameraMotorTypeTarget");
    types.Add<CameraMotorTypeRailway, HeadedMotor>("CameraMotorTypeRailway");
    types.Add<CameraMotorTypeFollow, HeadedMotor>("CameraMotorTypeFollow");
    types.Add<CameraMotorTypeTween, HeadedMotor>("CameraMotorTypeTween");
    types.Add<CameraMotorTypeAdventure, SteeredMotor>("CameraMotorTypeAdventure");
    types.Add<CameraMotorTypeFirstPerson, SteeredMotor>("CameraMotorTypeFirstPerson");

    types.Add<Hotspot>("Hotspot");
    types.Add<HPCursor>("HPCursor");
    types.Add<HPProximity>("HPProximity");
    types.Add<HPHeadTrack>("HPHeadTrack");
    types.Add<TouchStickManager>("TouchStickManager");
}
