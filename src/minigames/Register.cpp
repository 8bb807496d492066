/*
 * Registers the component types of the minigames with the type registry, each under a string name.
 * Shared types are added here directly, while the separate games, the camera rigs and the
 * cutscenes each have a function of their own that receives the same registry. This keeps the
 * games' own classes out of this list.
 */
#include "minigames/Register.h"

#include "minigames/bloodsample/Register.h"
#include "minigames/bomb/Register.h"
#include "minigames/boss/Register.h"
#include "minigames/core/CameraPositionCentering.h"
#include "minigames/core/CameraRigs.h"
#include "minigames/core/Cutscenes.h"
#include "minigames/core/MinigameManager.h"
#include "minigames/core/MinigameSpawner.h"
#include "minigames/core/ObjectiveCompletionDetector.h"
#include "minigames/cpr/Register.h"
#include "minigames/firefighter/Register.h"
#include "minigames/haunted/Register.h"
#include "minigames/liedetector/Register.h"
#include "minigames/lineup/Register.h"
#include "minigames/policekick/Register.h"
#include "minigames/sniper/Register.h"
#include "minigames/timing/SliderImagesManager.h"
#include "minigames/vacuum/Register.h"
#include "platform/content/TypeRegistry.h"

// A new minigame needs both its header above and a call here; its own register function does
// nothing until it is called. The names are plain strings, so the compiler does not notice when a
// class is renamed and its string is not.
void RegisterMinigames(TypeRegistry& types) {
    types.Add<MinigameManager>("MinigameManager");
    types.Add<MinigameSpawner>("MinigameSpawner");
    types.Add<ObjectiveCompletionDetector>("ObjectiveCompletionDetector");
    types.Add<BarTweenHelper>("BarTweenHelper");
    types.Add<SliderImagesManager>("SliderImagesManager");
    types.Add<SliderImageItemController>("SliderImageItemController");
    RegisterFirefighter(types);
    types.Add<CameraPositionCentering>("CameraPositionCentering");
    RegisterBossRounds(types);
    RegisterCameraRigs(types);
    RegisterHauntedHouse(types);
    RegisterGhostVacuum(types);
    RegisterCutscenes(types);
    RegisterSniper(types);
    RegisterLineUp(types);
    RegisterBomb(types);
    RegisterCpr(types);
    RegisterPoliceKick(types);
    RegisterBloodSample(types);
    RegisterLieDetector(types);
}
