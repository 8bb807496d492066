#pragma once

#include "foundation/kit/SingletonDataAsset.h"
#include "foundation/utils/SerializableDictionary.h"
#include "platform/text/Culture.h"

/// The game's texts by tag and language. A language is the numeric id of a culture: 9 for English.
class LocalizationData final : public Wendrel::SingletonDataAsset<LocalizationData> {
public:
    struct LanguagesData {
        static void Describe(Type<LanguagesData>& type);

        /// Such as "English (9)".
        std::string FullName() const { return fmt::format("{} ({})", Name, Id); }
        ::Culture Culture() const { return ::Culture::WithId(Id); }

        int Id = 0;
        std::string Name;
    };

    /// A field that holds a tag. Content writes it as the bare tag.
    struct LocalizationTagId {
        static void Describe(Type<LocalizationTagId>& type);

        /// In the current language.
        std::string LocalizedText() const;

        std::string tagId;
    };

    struct LocalizationLanguage {
        static void Describe(Type<LocalizationLanguage>& type);

        std::string Name() const;
        std::string FullName() const;
        /// Makes it the current language.
        void Set() const;

        int id = 0;
    };

    using Table = std::vector<std::vector<std::string>>;

    /// The heading of the column of tags.
    static constexpr auto Tags = "Tags";

    std::string spreadSheetID;
    /// In the order shown; the first is the default.
    std::vector<LanguagesData> languages;
    LocalizationDictionary localizationDictionary;
    /// The content file, with its ending, that `JsonToDictionary` reads.
    std::string jsonFile;
    /// The content folder whose files are added to the dictionary as it loads. See docs/texts.md.
    std::string textsFolder;

    static void Describe(Type<LocalizationData>& type);
    void WhenLoaded() override;

    /// Turns each backslash and "n" in the texts into a line break.
    void Init();

    /// The tag itself if there is no such text.
    std::string GetLocalizedEntry(const std::string& tag, int language) const;
    std::string GetLocalizedEntry(const std::string& tag) const;
    bool HasLocalizedEntry(const std::string& tag, int language) const { return FindText(tag, language); }
    std::vector<std::string> GetAllTags() const { return localizationDictionary.dictionary.Keys(); }

    bool LanguageExists(int languageCode) const;
    std::vector<std::string> GetLanguagesNames() const;
    std::vector<std::string> GetLanguagesFullName() const;
    std::vector<int> GetLanguagesIds() const;
    std::string GetLanguageName(int languageCode) const { return Language(languageCode).Name; }
    std::string GetLanguageNameFullName(int languageCode) const { return Language(languageCode).FullName(); }
    /// Round and round the list.
    int GetNextLanguage(int currentLanguageId) const;
    /// That language if it is listed, else another variety of it, else the default.
    int GetPrimaryLanguage(int languageCode) const;

    // Exchange with translators' tools: a row or an object for each tag, a column for each language.

    void JsonToDictionary();
    std::string DictionaryToJson() const;
    Table GetDataAsList() const;
    /// Takes the heading row off `rows`, and lists the languages that are new. A table that fails changes
    /// neither the texts nor the languages.
    void UpdateLocalizationDictionary(Table& rows);

private:
    const std::string* FindText(const std::string& tag, int language) const;
    /// An empty entry for one that is not listed.
    LanguagesData Language(int languageCode) const;
    int DefaultLanguage() const;
};

using LocalizationTagId = LocalizationData::LocalizationTagId;
