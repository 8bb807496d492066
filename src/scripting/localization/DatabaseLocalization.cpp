/*
 * Holds the translations as a flat list for storage and as a nested map, by key and then language,
 * for searching. GetText builds the map from the list on its first call and answers from it
 * afterwards. SerializeContentDictionary carries the map's texts back into the list.
 */
#include "scripting/localization/DatabaseLocalization.h"

namespace Tessarin::Localization {

void DatabaseLocalization::TranslationLanguage::Describe(Type<TranslationLanguage>& type) {
    type.Field("language", &TranslationLanguage::language)
        .Field("updateDate", &TranslationLanguage::updateDate);
}

void DatabaseLocalization::TranslationContent::Describe(Type<TranslationContent>& type) {
    type.Field("language", &TranslationContent::language).Field("text", &TranslationContent::text);
}

void DatabaseLocalization::TranslationStrings::Describe(Type<TranslationStrings>& type) {
    type.Field("key", &TranslationStrings::key).Field("placeholder", &TranslationStrings::placeholder);
    type.Field("content", &TranslationStrings::content);
}

void DatabaseLocalization::Describe(Type<DatabaseLocalization>& type) {
    type.Field("languages", &DatabaseLocalization::languages);
    type.Field("translationList", &DatabaseLocalization::translationList);
}

std::string DatabaseLocalization::GetText(const LocString& locString, LanguageId language) {
    // Fetched before the early return, so even a text that needs no translation causes the map to
    // be built.
    const Lookup& entries = GetLookup();
    const int id = locString.translationID;
    // The content already is the text in the main language, so no search is needed. The same text
    // is the fallback for both misses below.
    if (id == 0 || language == LanguageId::Unknown || language == GetMainLanguage()) return locString.content;

    const auto entry = entries.find(id);
    if (entry == entries.end()) {
        Log::Warning("Can't find localization key {0}", id);
        return locString.content;
    }
    const auto text = entry->second.find(language);
    if (text != entry->second.end()) return text->second;
    Log::Warning("Can't find localization language {0} for key {1}", EnumName(language), id);
    return locString.content;
}

LanguageId DatabaseLocalization::GetMainLanguage() const {
    // With no languages listed this gives Unknown, for which GetText returns the content as it
    // stands.
    return languages.empty() ? LanguageId::Unknown : languages.front().language;
}

void DatabaseLocalization::SerializeContentDictionary() {
    // If the map was never built, the list is still the only source and there is nothing to carry
    // back.
    if (!lookup) return;
    for (TranslationStrings& entry : translationList) {
        const auto texts = lookup->find(entry.key);
        if (texts == lookup->end()) continue;
        for (const auto& [language, text] : texts->second) {
            // An existing text for the language is overwritten, otherwise a new one is appended.
            // Texts that the map lacks stay in the list.
            const auto held = std::ranges::find(entry.content, language, &TranslationContent::language);
            (held == entry.content.end() ? entry.content.emplace_back() : *held) = {language, text};
        }
    }
}

const DatabaseLocalization::Lookup& DatabaseLocalization::GetLookup() {
    // Built once and then kept, so later changes to translationList don't show up in GetText.
    if (lookup) return *lookup;
    lookup.emplace();
    for (const TranslationStrings& entry : translationList) {
        auto& texts = (*lookup)[entry.key];
        // Entries that share a key are merged, and emplace keeps the first text of a language: of
        // two English texts under key 7, the second is ignored.
        for (const auto& [language, text] : entry.content) texts.emplace(language, text);
    }
    return *lookup;
}

}  // namespace Tessarin::Localization
