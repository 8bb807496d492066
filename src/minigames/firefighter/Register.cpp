/*
 * Makes the firefighter types known to the registry, each under a name in text.
 */
#include "minigames/firefighter/Register.h"

#include "minigames/firefighter/BurningArea.h"
#include "minigames/firefighter/FirefighterGame.h"
#include "minigames/firefighter/Hose.h"
#include "minigames/firefighter/ProgressBar.h"
#include "platform/content/TypeRegistry.h"

void RegisterFirefighter(TypeRegistry& types) {
    using namespace Game::Scripts::Firefighter;
    using namespace Game::Scripts::UI;
    types.Add<FirefighterGame>("FirefighterGame");
    types.Add<Fire>("Fire");
    types.Add<BurningObject>("BurningObject");
    types.Add<BurningArea>("BurningArea");
    types.Add<Hose>("Hose");
    types.Add<ProgressBar>("ProgressBar");
    // It declares no fields of its own and names ProgressBar as its base, which is where `slider`
    // is described.
    types.Add<DamageBar, ProgressBar>("DamageBar");
}
