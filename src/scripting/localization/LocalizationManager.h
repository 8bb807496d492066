#pragma once

#include "scripting/core/Singleton.h"
#include "scripting/localization/DatabaseLocalization.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Localization {

/// Holds the language of every `LocString`, and saves it in the profiles. The game's own texts have another
/// manager, `UI::LocalizationManager`.
class LocalizationManager final : public Singleton<LocalizationManager>, public IGameSave {
public:
    static void Describe(Type<LocalizationManager>& type);

    LanguageId GetCurrentLanguage() const { return currentLanguage; }
    /// A language that the translations lack is refused with a warning.
    void ChangeLanguage(LanguageId language);

    std::string GetUniqueName() const override { return "localization"; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override;
    void OnLoad(const AnyRecord& record) override;

    void WhenCreated() override;
    void WhenDestroyed() override { Destroy(databaseLocalization); }

    Event<> onChangeLanguage;

private:
    void OnCreate() override;
    /// Takes its copy of the translations, and joins the saves.
    void Setup();

    Ref<DatabaseLocalization> databaseLocalization;
    LanguageId currentLanguage = LanguageId::Unknown;
};

}  // namespace Tessarin::Localization
