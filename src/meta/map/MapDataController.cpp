/*
 * Fills the dispatch map from the game's singletons whenever Initialize runs: first the icons,
 * each set on a route and started, then the texts. The figures are read anew each time and not
 * kept. Disable stops the icons, and a later Initialize starts them again.
 */
#include "meta/map/MapDataController.h"

#include "foundation/utils/InterfaceExtensions.h"
#include "foundation/utils/StringExtensions.h"
#include "meta/career/RankingData.h"
#include "meta/money/SalaryManager.h"
#include "meta/stores/DispatchData.h"
#include "platform/text/Format.h"

namespace Game::Scripts::UI {

void MapDataController::Describe(Type<MapDataController>& type) {
    using C = MapDataController;
    type.Field("carControllers", &C::carControllers).Field("salaryText", &C::salaryText);
    type.Field("totalUnits", &C::totalUnits).Field("totalDispatches", &C::totalDispatches);
    type.Field("currentRank", &C::currentRank);
    type.Operation("Initialize", &C::Initialize).Operation("Disable", &C::Disable);
}

void MapDataController::Initialize() const {
    PlaceIcons();
    FillStats();
}

void MapDataController::Disable() const {
    for (const Ref<MapCarController> icon : carControllers) icon->Stop();
}

void MapDataController::PlaceIcons() const {
    const auto icons = static_cast<int64_t>(carControllers.size());
    // Never below the number of icons, so that few units get one icon each. With 10 icons and 4
    // units this is 10, and a type of 3 gets (30 + 9) / 10 = 3. With 40 units it gets (30 + 39) /
    // 40 = 1.
    const int64_t units = std::max<int64_t>(DispatchData::Instance()->AvailableUnits(), icons);
    int64_t next = 0;
    for (const DispatchData::Entry& unit : DispatchData::Instance()->AllUnlockedList()) {
        // One icon each while there are enough, and else the type's share of them, rounded up.
        const int64_t share = (icons * unit->Quantity() + units - 1) / units;
        // Shares that are rounded up can add to more than there are icons, so the end is capped,
        // and types early in the list are served first.
        for (const int64_t end = std::min(next + share, icons); next < end; ++next) {
            carControllers[next]->Initialize(unit->mapSprite, unit->dispatchType);
            // Initialize leaves the icon standing at the start of its route, so Play has to
            // follow.
            carControllers[next]->Play();
        }
    }
}

void MapDataController::FillStats() const {
    using Utils::Extensions::TrySetText;
    const Ref<DispatchData> fleet = DispatchData::Instance();
    const std::string perWeek = LocalizationTagId{"stats.weeksalary.format"}.LocalizedText();
    const int salary = SalaryManager::Instance()->CurrentSalary();
    TrySetText(totalUnits, std::to_string(fleet->AvailableUnits()));
    TrySetText(totalDispatches, Format(perWeek, fleet->DispatchesPerWeek()));
    TrySetText(salaryText, "$" + Format(perWeek, Utils::StringExtensions::FormatNumberOver10K(salary)));
    TrySetText(currentRank, RankingData::Instance()->CurrentRankName());
}

}  // namespace Game::Scripts::UI
