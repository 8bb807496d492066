/*
 * Holds what store entries share: the level test for being unlocked, and a purchase that falls
 * back on a rewarded video.
 */
#include "meta/stores/UnlockableData.h"

#include "meta/loop/LevelsManager.h"
#include "meta/money/CurrencyController.h"
#include "ui/popup/WindowPopup.h"

void UnlockableData::Describe(Type<UnlockableData>& type) {
    using U = UnlockableData;
    type.Field("name", &U::name)
        .Field("nameTag", &U::nameTag)
        .Field("payment", &U::payment)
        .Field("sprite", &U::sprite);
    type.Field("unlockLevel", &U::unlockLevel)
        .Field("baseCost", &U::baseCost)
        .Field("costIncrease", &U::costIncrease);
}

bool UnlockableData::Unlocked() const {
    // UnlockLevel is virtual, so an entry that lowers its level after a video is unlocked earlier
    // without overriding this.
    return LevelsManager::CurrentLevel() >= UnlockLevel();
}

void Purchase::Buy(Callback<bool> success) const {
    // Substract both tests and takes the price, so `grant` runs only once it is paid. It runs
    // before `success`, whose listener can then count on the goods.
    if (CurrencyController::Instance()->Substract(price)) {
        grant();
        return success(true);
    }
    OfferForVideo(std::move(success));
}

void Purchase::OfferForVideo(Callback<bool> success) const {
    WindowPopup::ShowRewardedVideoPopup(LocalizationTagId{"nomoney.title.text"}.LocalizedText(),
                                        LocalizationTagId{descriptionTag}.LocalizedText(),
                                        LocalizationTagId{"button.get.text"}.LocalizedText(), iconName,
                                        placement, grant, std::move(success));
}
