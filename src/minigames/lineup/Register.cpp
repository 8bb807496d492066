/*
 * Makes the line-up's types known to the registry, each under a name in text.
 */
#include "minigames/lineup/Register.h"

#include "minigames/lineup/Suspect.h"
#include "minigames/lineup/SuspectMinigameManager.h"
#include "platform/content/TypeRegistry.h"

void RegisterLineUp(TypeRegistry& types) {
    using namespace Game::Scripts::Suspect;
    types.Add<SuspectMinigameManager>("SuspectMinigameManager");
    types.Add<Suspect>("Suspect");
    types.Add<IdleLookAtHelper>("IdleLookAtHelper");
}
