#pragma once

#include "platform/interface/RectTransform.h"
#include "platform/interface/graphics/Image.h"

namespace Game::Scripts::UI {

/// One day of the week strip.
class DaySlotController final : public Component {
public:
    Ref<Sprite> unlockedCheckMark;
    Color checkMarkColor{0, 1, 0};
    /// Its parent is the reward's container.
    Ref<Image> unlockSpriteImage;
    Ref<RectTransform> _completeDayRect;
    Ref<RectTransform> _incompleteDayRect;

    static void Describe(Type<DaySlotController>& type);

    void SetUnlockableActive() const { unlockSpriteImage->Owner()->Parent()->SetActive(true); }
    /// Never hides the other marker.
    void SetDayStateContainer(bool levelCleared) const;
    void SetUnlockableSprite(Ref<Sprite> sprite) const;
    void SetUnlockableSize(float width, float height) const;
};

/// Shows the week's seven levels: which are done, which is today, and what each brings.
class WeekdayUnlockMapController final : public Component {
public:
    /// Seven.
    std::vector<Ref<DaySlotController>> _daySlotControllers;
    /// The stores, by the names of their types. On a shared day the last one's icon shows.
    std::vector<std::string> dataClassNames{"RankingData", "DesksData", "DispatchData"};
    Ref<Sprite> _moneySprite;
    Vec2 unlockImageSizeDelta{63.6213f, 35.5013f};

    static void Describe(Type<WeekdayUnlockMapController>& type);

    void ProcessCurrentWeekUnlocks() const;

    void WhenStarted() override { ProcessCurrentWeekUnlocks(); }

private:
    void ShowRewards(const DaySlotController& slot, int day) const;
};

}  // namespace Game::Scripts::UI
