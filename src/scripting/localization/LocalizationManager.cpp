/*
 * Keeps the current language, tells listeners when it is changed, and passes it to and from the
 * save system. Setup runs once by either of two ways, from OnCreate or from WhenCreated, and
 * starts with the main language. A loaded profile may then replace that through OnLoad.
 */
#include "scripting/localization/LocalizationManager.h"

#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Localization {
namespace {

/// Stored as the language's number. Profiles of earlier versions hold {"language": N}, which its field reads.
struct SavedLanguage {
    static void Describe(Type<SavedLanguage>& type) {
        type.Field("language", &SavedLanguage::language);
        type.StoredAs(
            [](const SavedLanguage& saved) {
                return Coding<LanguageId>::Write(saved.language, Form::Record);
            },
            [](SavedLanguage& saved, const Node& node, Reader& reader) {
                // Declining a map leaves it to the language field described above; any other node
                // is read as the language itself.
                if (node.IsMap()) return false;
                Coding<LanguageId>::Read(saved.language, node, reader);
                return true;
            });
    }

    LanguageId language = LanguageId::Unknown;
};

}  // namespace

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    type.Property("currentLanguage", &LocalizationManager::GetCurrentLanguage);
    type.Operation("ChangeLanguage", &LocalizationManager::ChangeLanguage);
}

void LocalizationManager::OnCreate() {
    Setup();
}

void LocalizationManager::WhenCreated() {
    // One placed in a scene gets no OnCreate.
    if (!IsBeingMade()) Setup();
}

void LocalizationManager::Setup() {
    // This must come first, as ResetData reads the main language from it. It is a copy because
    // WhenDestroyed destroys it.
    databaseLocalization = IDatabase::LoadDatabaseCopy<DatabaseLocalization>();
    ResetData();
    // Joined last, when the manager already has its database and a language to save.
    SaveLoadManager::Join(this);
}

void LocalizationManager::ChangeLanguage(LanguageId language) {
    const auto& languages = databaseLocalization->languages;
    // With only English and German listed, a request for French counts 0: the language stays as it
    // was and no event is raised.
    if (std::ranges::count(languages, language, &DatabaseLocalization::TranslationLanguage::language) == 0)
        return Log::Warning("Language {0} not available", EnumName(language));
    // Set before the event, since listeners such as TextLocalized read it back while they handle
    // it.
    currentLanguage = language;
    onChangeLanguage.Raise();
}

const TypeInfo& LocalizationManager::GetSaveDataType() const {
    return TypeOf<SavedLanguage>();
}

AnyRecord LocalizationManager::GetSaveData() {
    return AnyRecord::Of(SavedLanguage{currentLanguage});
}

void LocalizationManager::ResetData() {
    // Neither this nor OnLoad raises onChangeLanguage; only ChangeLanguage does.
    currentLanguage = databaseLocalization->GetMainLanguage();
}

void LocalizationManager::OnLoad(const AnyRecord& record) {
    // A record of another type leaves the language alone.
    if (const auto stored = record.As<SavedLanguage>()) currentLanguage = stored->language;
}

}  // namespace Tessarin::Localization
