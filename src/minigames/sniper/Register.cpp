/*
 * Adds the sniper game's components to the type registry, each under its own class name: the
 * manager with the rules, the rifle, its bullets and the people they hit.
 */
#include "minigames/sniper/Register.h"

#include "minigames/sniper/SnipeCriminalController.h"
#include "minigames/sniper/SniperBullet.h"
#include "minigames/sniper/SniperController.h"
#include "minigames/sniper/SniperMinigameGameManager.h"
#include "platform/content/TypeRegistry.h"

void RegisterSniper(TypeRegistry& types) {
    using namespace Game::Scripts::Sniper;
    types.Add<SniperMinigameGameManager>("SniperMinigameGameManager");
    types.Add<SniperController>("SniperController");
    types.Add<SniperBullet>("SniperBullet");
    types.Add<SnipeCriminalController>("SnipeCriminalController");
}
