#pragma once

#include "scripting/core/IDatabase.h"
#include "scripting/localization/LanguageId.h"
#include "scripting/localization/LocString.h"

namespace Tessarin::Localization {

/// The framework's languages and translations.
class DatabaseLocalization final : public IDatabase {
public:
    struct TranslationLanguage {
        static void Describe(Type<TranslationLanguage>& type);

        LanguageId language = LanguageId::Unknown;
        std::string updateDate;
    };

    struct TranslationContent {
        static void Describe(Type<TranslationContent>& type);

        LanguageId language = LanguageId::Unknown;
        std::string text;
    };

    struct TranslationStrings {
        static void Describe(Type<TranslationStrings>& type);

        int key = 0;
        std::string placeholder;
        std::vector<TranslationContent> content;
    };

    static void Describe(Type<DatabaseLocalization>& type);
    static Ref<DatabaseLocalization> Load() { return LoadDatabase<DatabaseLocalization>(); }

    /// Where a translation is missing it logs a warning, and gives the text in the main language.
    std::string GetText(const LocString& locString, LanguageId language);
    LanguageId GetMainLanguage() const;
    /// Writes the lookup back into `translationList`.
    void SerializeContentDictionary();

    /// The first is the main language.
    std::vector<TranslationLanguage> languages;
    std::vector<TranslationStrings> translationList;

private:
    using Lookup = std::map<int, std::map<LanguageId, std::string>>;

    const Lookup& GetLookup();

    std::optional<Lookup> lookup;
};

}  // namespace Tessarin::Localization
