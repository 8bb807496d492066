/*
 * Keeps the chosen language as a stored preference and looks texts up in it. Lookups ask
 * LocalizationLanguage, which reads the preference anew, so there is no second copy to keep in
 * step. A change stores the new id, tells the language listeners, has the elements on screen
 * rewrite their texts and raises the general event last.
 */
#include "foundation/localization/LocalizationManager.h"

#include "foundation/Constants.h"
#include "foundation/localization/LocalizedElement.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"

namespace UI {

using Constants::UserKeys::UserLanguage;

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    using M = LocalizationManager;
    type.Field("localizationData", &M::localizationData)
        .Field("languageChangedEvent", &M::languageChangedEvent);
    type.Property("LocalizationLanguage", &M::LocalizationLanguage, &M::SetLocalizationLanguage);
    type.Operation("SetLanguage", &M::SetLanguage).Operation("GetLocalizedEntry", &M::GetLocalizedEntry);
    type.Operation("RefreshLocalizedElements", &M::RefreshLocalizedElements);
}

void LocalizationManager::WhenCreated() {
    // The data comes first, since the first reading of the language asks it for the device's
    // primary language.
    localizationData->Init();
    languageChangedEvent.Raise(LocalizationLanguage());
}

int LocalizationManager::LocalizationLanguage() {
    if (Preferences::HasKey(UserLanguage)) return Preferences::GetInt(UserLanguage, enUS);
    const int native = NativeLanguage();
    // Stored before the event, so that a listener that asks for the language finds it and does not
    // end up here again.
    Preferences::SetInt(UserLanguage, native);
    languageChangedEvent.Raise(native);
    return native;
}

void LocalizationManager::SetLocalizationLanguage(int value) {
    if (value == LocalizationLanguage()) return;
    // The elements read the language back from the preference, so it must be stored before they
    // are refreshed.
    Preferences::SetInt(UserLanguage, value);
    languageChangedEvent.Raise(value);
    RefreshLocalizedElements();
}

void LocalizationManager::SetLanguage(int index) {
    const auto& languages = localizationData->languages;
    if (index < 0 || index >= std::ssize(languages)) throw Error("there is no language number {}", index);
    SetLocalizationLanguage(languages[index].Id);
}

int LocalizationManager::NativeLanguage() const {
    // A region may have no id of its own, but its language has.
    const Culture& device = Culture::Current();
    return GetPrimaryLanguage(device.Id() != 0 ? device.Id() : Culture::Named(device.Language()).Id());
}

void LocalizationManager::RefreshLocalizedElements() {
    for (const Ref<LocalizedElement> element : FindAll<LocalizedElement>()) {
        Guarded(element.Get(), [&] { element->UpdateLanguage(); });
    }
    EventManager::Instance()->RaiseEvent(_raisedEvent);
}

std::string LocalizationManager::GetLocalizedEntry(const std::string& tag) {
    return localizationData->GetLocalizedEntry(tag, LocalizationLanguage());
}

bool LocalizationManager::HasLocalizedEntry(const std::string& tag) {
    return localizationData->HasLocalizedEntry(tag, LocalizationLanguage());
}

std::string LocalizationManager::GetLocalizedOrdinalSufix(int number) {
    if (number <= 0) return std::to_string(number);
    // 11, 12 and 13 break the rule of the last digit: 111 gives 11 and so "th", while 121 gives 21
    // and so "st".
    const bool isTeen = number % 100 >= 11 && number % 100 <= 13;
    const int last = isTeen ? 0 : number % 10;
    if (LocalizationLanguage() == esES) return last == 1 || last == 3 ? "er" : "o";
    return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

std::string LocalizationManager::GetFormatedTime(float time) {
    // By way of its digits, as the float nearest to 0.29 lies just below it.
    const double seconds = ParseNumber(fmt::format("{}", time)).value_or(0);
    // 75.25 becomes 7525 hundredths: 1 minute, 75 % 60 = 15 seconds and 25. The small addition
    // lifts 0.29 * 100, which comes out just under 29. Negative times show as zero, and minutes
    // run on past 59.
    const int hundredths = std::max(FloorToInt(seconds * 100 + 1e-6), 0);
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

}  // namespace UI
