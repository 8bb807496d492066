#include "minigames/Register.h"

#include "minigames/core/CameraRigs.h"
#include "minigames/core/Cutscenes.h"

void RegisterMinigames(TypeRegistry& types) {
    RegisterCameraRigs(types);
    RegisterCutscenes(types);
}
