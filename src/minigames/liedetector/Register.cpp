/*
 * Makes the lie detector's types known to the registry, each under a name in text. The needle's
 * nested state type is not among them, though it has a Describe of its own.
 */
#include "minigames/liedetector/Register.h"

#include "minigames/liedetector/LD_LiePoolManager.h"
#include "minigames/liedetector/LieDetectorController.h"
#include "minigames/liedetector/NeedleController.h"
#include "minigames/liedetector/ScrollingPaperController.h"
#include "platform/content/TypeRegistry.h"

void RegisterLieDetector(TypeRegistry& types) {
    using namespace Game::Scripts::LieDetect;
    types.Add<LD_LiePoolManager>("LD_LiePoolManager");
    types.Add<LieDetectorController>("LieDetectorController");
    types.Add<NeedleController>("NeedleController");
    types.Add<ScrollingPaperController>("ScrollingPaperController");
}
