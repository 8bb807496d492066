/*
 * Registers the career types under the names by which content and other code look them up.
 */
#include "meta/career/Register.h"

#include "meta/career/DesksData.h"
#include "meta/career/RankingData.h"
#include "meta/career/WeekdayUnlockMapController.h"
#include "meta/career/WindowCustomization.h"
#include "platform/content/TypeRegistry.h"

void RegisterCareer(TypeRegistry& types) {
    using namespace Plexmoor::UI;
    using namespace Game::Scripts::UI;
    // WeekdayUnlockMapController finds RankingData and DesksData by these strings, so a changed
    // name must be changed there too.
    types.Add<RankingData>("RankingData");
    types.Add<DesksData>("DesksData");
    types.Add<WindowItemSlotUI>("WindowItemSlotUI");
    types.Add<WindowCustomization>("WindowCustomization");
    types.Add<DaySlotController>("DaySlotController");
    types.Add<WeekdayUnlockMapController>("WeekdayUnlockMapController");
}
