/*
 * Fills the week strip when it starts: one slot per level, with a done or not-done marker up to
 * today and an icon for what the stores unlock that day. The controller walks the slots and the
 * level numbers side by side, and asks the stores by type name through reflection. The slots
 * merely switch on and paint what they are told to.
 */
#include "meta/career/WeekdayUnlockMapController.h"

#include "foundation/utils/Utility.h"
#include "meta/loop/LevelsManager.h"
#include "meta/stores/UnlockableData.h"

namespace Game::Scripts::UI {

void DaySlotController::Describe(Type<DaySlotController>& type) {
    using D = DaySlotController;
    type.Field("unlockedCheckMark", &D::unlockedCheckMark).Field("checkMarkColor", &D::checkMarkColor);
    type.Field("_UnlockSpriteImage", &D::unlockSpriteImage)
        .Field("_completeDayRect", &D::_completeDayRect)
        .Field("_incompleteDayRect", &D::_incompleteDayRect);
    type.Operation("SetUnlockableActive", &D::SetUnlockableActive)
        .Operation("SetDayStateContainer", &D::SetDayStateContainer);
    type.Operation("SetUnlockableSprite", &D::SetUnlockableSprite)
        .Operation("SetUnlockableSize", &D::SetUnlockableSize);
}

void DaySlotController::SetDayStateContainer(bool levelCleared) const {
    (levelCleared ? _completeDayRect : _incompleteDayRect)->Owner()->SetActive(true);
}

void DaySlotController::SetUnlockableSprite(Ref<Sprite> sprite) const {
    unlockSpriteImage->sprite = sprite;
    // White leaves the sprite in its own colours, whatever tint the image had before.
    unlockSpriteImage->color = Color::White();
}

void DaySlotController::SetUnlockableSize(float width, float height) const {
    // Axis 0 is the width and axis 1 the height.
    unlockSpriteImage->GetRect().SetLength(0, width);
    unlockSpriteImage->GetRect().SetLength(1, height);
}

void WeekdayUnlockMapController::Describe(Type<WeekdayUnlockMapController>& type) {
    using W = WeekdayUnlockMapController;
    type.Field("_daySlotControllers", &W::_daySlotControllers).Field("dataClassNames", &W::dataClassNames);
    type.Field("_moneySprite", &W::_moneySprite).Field("unlockImageSizeDelta", &W::unlockImageSizeDelta);
    type.Operation("ProcessCurrentWeekUnlocks", &W::ProcessCurrentWeekUnlocks);
}

void WeekdayUnlockMapController::ProcessCurrentWeekUnlocks() const {
    // Slots are matched to levels by position alone, so a missing or extra one would shift or
    // overrun the week.
    if (_daySlotControllers.size() != LevelsManager::DaysPerWeek)
        throw Error("the week strip has {} day slots, not seven", _daySlotControllers.size());
    const int today = LevelsManager::CurrentLevel();
    int day = LevelsManager::FirstLevelOfWeek(today);
    for (const Ref<DaySlotController> slot : _daySlotControllers) {
        ShowRewards(*slot, day);
        // If the week starts at level 8 and today is 10, slots 8 and 9 are marked complete, 10
        // incomplete, and 11 to 14 get no marker.
        if (day <= today) slot->SetDayStateContainer(day < today);
        ++day;
    }
    // Done after the loop so that the money sprite replaces any store's icon on the week's last
    // day.
    _daySlotControllers.back()->SetUnlockableActive();
    _daySlotControllers.back()->SetUnlockableSprite(_moneySprite);
}

void WeekdayUnlockMapController::ShowRewards(const DaySlotController& slot, int day) const {
    using namespace Utils::Utility;
    int rewards = 0;
    for (const std::string& store : dataClassNames) {
        // Each listed type needs a static "Instance" and a "GetUnlockableData" that takes the day,
        // both registered under exactly these names.
        const auto entry = GetSingletonMethodResult<std::shared_ptr<UnlockableData>>(
            store, "GetUnlockableData", "Instance", {day});
        if (!entry) continue;
        ++rewards;
        slot.SetUnlockableActive();
        // For an entry that is already unlocked the container is shown, but the slot's sprite is
        // left as it was.
        if (!entry->Unlocked())
            slot.SetUnlockableSprite(GetSingletonFieldResult<Ref<Sprite>>(store, "weeklySpriteIcon"));
    }
    // Counts stores with an entry for the day, not icons: two stores give 2 and a log line, while
    // one icon is visible.
    if (rewards > 1) Log::Info("Handle Multi Reward");
}

}  // namespace Game::Scripts::UI
