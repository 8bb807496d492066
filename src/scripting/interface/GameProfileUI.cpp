/*
 * Fills two texts with a profile's number and save date, at the start and again whenever that
 * profile is saved.
 */
#include "scripting/interface/GameProfileUI.h"

#include "platform/text/Format.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Core {

void GameProfileUI::Describe(Type<GameProfileUI>& type) {
    type.Field("profile", &GameProfileUI::profile);
    type.Field("textProfile", &GameProfileUI::textProfile)
        .Field("formatProfile", &GameProfileUI::formatProfile);
    type.Field("textDate", &GameProfileUI::textDate).Field("formatDate", &GameProfileUI::formatDate);
}

void GameProfileUI::WhenStarted() {
    // No particular save caused this first call, so `AnyProfile` takes it past the filter in
    // `Update`.
    Update(AnyProfile);
    SaveLoadManager::Instance()->onSave.Add(this, &GameProfileUI::Update);
}

void GameProfileUI::Update(int savedProfile) {
    const int number = RoundToInt(profile.GetValue(Owner()));
    // With a profile value of 2.6 the number is 3, so a save of profile 2 changes nothing.
    if (savedProfile != AnyProfile && savedProfile != number) return;
    if (textProfile) textProfile->text = Format(formatProfile, number);
    const auto date = SaveLoadManager::Instance()->savesData.GetDate(number);
    // A profile with no date leaves the text as it was.
    if (date && textDate) textDate->text = FormatDate(*date, formatDate);
}

}  // namespace Tessarin::Core
