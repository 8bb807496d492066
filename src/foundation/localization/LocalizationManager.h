#pragma once

#include "foundation/events/EventManager.h"
#include "foundation/localization/LocalizationData.h"

namespace UI {

/// Owns the language of the game's texts, which is kept under "UserLanguage" and starts as the device's.
class LocalizationManager final : public Wendrel::LazySingleton<LocalizationManager> {
public:
    struct Events {
        static constexpr auto OnLocalizationChangedEvent = "OnLocalizationChangedEvent";
    };

    static constexpr int enUS = 9;
    static constexpr int esES = 10;

    Ref<LocalizationData> localizationData;
    IntEventListenerList languageChangedEvent;

    static void Describe(Type<LocalizationManager>& type);

    int LocalizationLanguage();
    /// A change rewrites the texts on screen.
    void SetLocalizationLanguage(int value);
    /// By its place in the list of languages.
    void SetLanguage(int index);
    /// The listed language that suits the device.
    int NativeLanguage() const;
    void RefreshLocalizedElements();

    /// In the current language; the tag itself if there is no such text.
    std::string GetLocalizedEntry(const std::string& tag);
    bool HasLocalizedEntry(const std::string& tag);

    std::string GetLanguageName(int languageCode) const {
        return localizationData->GetLanguageName(languageCode);
    }
    std::string GetLanguageNameFullName(int languageCode) const {
        return localizationData->GetLanguageNameFullName(languageCode);
    }
    std::vector<std::string> GetLanguages() const { return localizationData->GetLanguagesNames(); }
    int GetNextLanguage(int currentLanguageId) const {
        return localizationData->GetNextLanguage(currentLanguageId);
    }
    int GetPrimaryLanguage(int languageCode) const {
        return localizationData->GetPrimaryLanguage(languageCode);
    }

    /// The "st" of "21st". For 0 or less it is the number itself.
    std::string GetLocalizedOrdinalSufix(int number);
    /// Seconds as "01:15.25", cut off and never rounded up.
    static std::string GetFormatedTime(float time);

    void WhenCreated() override;

private:
    EventManager::BaseEvent _raisedEvent{Events::OnLocalizationChangedEvent};
};

}  // namespace UI
