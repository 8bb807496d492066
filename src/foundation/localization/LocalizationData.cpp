/*
 * Holds the game's texts by tag and then by language id, and answers lookups in them. WhenLoaded
 * merges the files of textsFolder into the dictionary, and Init then converts the line break
 * marks, so it has to come after the loading. Lookups go through FindText and fall back to the tag
 * itself. The small tag and language types store just a key and ask UI::LocalizationManager for
 * the rest, so they need that manager to exist.
 */
#include "foundation/localization/LocalizationData.h"

#include "foundation/localization/LocalizationManager.h"
#include "platform/text/Strings.h"

namespace {

using LanguagesData = LocalizationData::LanguagesData;

// Collects one part of each language, in list order. The part may be a field, a method or a
// lambda, thanks to std::invoke. A field comes back as a reference, which a vector cannot hold, so
// the type is stripped: Id gives a vector of int.
template <class Part>
auto Each(const std::vector<LanguagesData>& languages, Part part) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Part, const LanguagesData&>>> parts;
    parts.reserve(languages.size());
    for (const LanguagesData& language : languages) parts.push_back(std::invoke(part, language));
    return parts;
}

}  // namespace

void LanguagesData::Describe(Type<LanguagesData>& type) {
    type.Field("Id", &LanguagesData::Id).Field("Name", &LanguagesData::Name);
}

void LocalizationTagId::Describe(Type<LocalizationTagId>& type) {
    type.Field("tagId", &LocalizationTagId::tagId);
    type.ShortForm([](LocalizationTagId& tag, const Node& node, Reader&) {
        if (node.IsScalar()) tag.tagId = node.text;
        return node.IsScalar();
    });
}

std::string LocalizationTagId::LocalizedText() const {
    return UI::LocalizationManager::Instance()->GetLocalizedEntry(tagId);
}

void LocalizationData::LocalizationLanguage::Describe(Type<LocalizationLanguage>& type) {
    type.Field("id", &LocalizationLanguage::id);
}

std::string LocalizationData::LocalizationLanguage::Name() const {
    return UI::LocalizationManager::Instance()->GetLanguageName(id);
}

std::string LocalizationData::LocalizationLanguage::FullName() const {
    return UI::LocalizationManager::Instance()->GetLanguageNameFullName(id);
}

// Changes the manager's current language; this object stays as it is.
void LocalizationData::LocalizationLanguage::Set() const {
    UI::LocalizationManager::Instance()->SetLocalizationLanguage(id);
}

void LocalizationData::Describe(Type<LocalizationData>& type) {
    using D = LocalizationData;
    type.Field("spreadSheetID", &D::spreadSheetID).Field("languages", &D::languages);
    type.Field("localizationDictionary", &D::localizationDictionary);
    type.Field("jsonFile", &D::jsonFile).Field("textsFolder", &D::textsFolder);
    type.Property("SpreadSheetId", &D::spreadSheetID);
    type.Operation("SetSpreadsheetId", [](D& data, const std::string& id) { data.spreadSheetID = id; });
    type.Operation("JsonToDictionary", &D::JsonToDictionary)
        .Operation("DictionaryToJson", &D::DictionaryToJson);
}

void LocalizationData::WhenLoaded() {
    if (textsFolder.empty()) return;
    // Runs parallel to languages: codes[i] is the key in the files for languages[i].Id. Listed
    // varieties of one language share a code and so receive the same text.
    const auto codes = Each(languages, [](const LanguagesData& entry) { return entry.Culture().Language(); });
    const std::vector<std::string_view> allowed(codes.begin(), codes.end());
    // Only the last ending is cut off, so "menu.main.json" is looked up as "menu.main". A name
    // without a dot stays whole, because rfind then gives npos.
    for (const std::string& name : ContentFiles::List(textsFolder)) {
        // Read as written, with no parameters worked out: "${0}" is a price.
        const Node* file = ContentFiles::Parsed(name.substr(0, name.rfind('.')));
        if (!file) continue;
        const Node& table = file->Require("value");
        if (!table.IsMap()) table.FailExpecting("a map of tags");
        for (size_t row = 0; row < table.keys.size(); ++row) {
            const Node& texts = table.items[row];
            texts.ExpectKeys(table.keys[row], allowed);
            // A tag that is already known keeps its texts for languages this row leaves out; those
            // the row does give are overwritten.
            auto& entry = localizationDictionary.dictionary[table.keys[row]].dictionary;
            for (size_t i = 0; i < codes.size(); ++i) {
                if (const Node* text = texts.Find(codes[i])) entry[languages[i].Id] = text->AsText();
            }
        }
    }
}

// Works in place on the texts present at the time of the call. Texts added afterwards keep their
// marks until it runs again, and a repeated run does no harm to those already converted.
void LocalizationData::Init() {
    for (auto& [tag, texts] : localizationDictionary.dictionary) {
        for (auto& [language, text] : texts.dictionary) text = Replace(text, "\\n", "\n");
    }
}

// The result points into the dictionary, so use it before the dictionary changes. It is null if
// either the tag or its text in that language is absent.
const std::string* LocalizationData::FindText(const std::string& tag, int language) const {
    const IntStringDictionary* texts = localizationDictionary.dictionary.Find(tag);
    return texts ? texts->dictionary.Find(language) : nullptr;
}

std::string LocalizationData::GetLocalizedEntry(const std::string& tag, int language) const {
    const std::string* text = FindText(tag, language);
    return text ? *text : tag;
}

// DefaultLanguage throws on an empty list, so 0 stands in for it and the lookup can still fall
// back to the tag.
std::string LocalizationData::GetLocalizedEntry(const std::string& tag) const {
    return GetLocalizedEntry(tag, languages.empty() ? 0 : DefaultLanguage());
}

bool LocalizationData::LanguageExists(int languageCode) const {
    return std::ranges::count(languages, languageCode, &LanguagesData::Id) > 0;
}

std::vector<std::string> LocalizationData::GetLanguagesNames() const {
    return Each(languages, &LanguagesData::Name);
}

std::vector<std::string> LocalizationData::GetLanguagesFullName() const {
    return Each(languages, &LanguagesData::FullName);
}

std::vector<int> LocalizationData::GetLanguagesIds() const {
    return Each(languages, &LanguagesData::Id);
}

// For an unlisted id the name is empty and the id is 0, so FullName then gives " (0)".
LanguagesData LocalizationData::Language(int languageCode) const {
    const auto found = std::ranges::find(languages, languageCode, &LanguagesData::Id);
    return found == languages.end() ? LanguagesData() : *found;
}

int LocalizationData::DefaultLanguage() const {
    if (languages.empty()) throw Error("{} lists no language", Path());
    return languages.front().Id;
}

int LocalizationData::GetNextLanguage(int currentLanguageId) const {
    const auto current = std::ranges::find(languages, currentLanguageId, &LanguagesData::Id);
    // With ids 9, 10 and 12, the distance to the end is 2 from 10, which leads to 12, and 1 from
    // 12, which wraps to 9. An unlisted id has distance 0 and also gives the default. An empty
    // list throws.
    return languages.end() - current > 1 ? std::next(current)->Id : DefaultLanguage();
}

// If 9 is listed and 1033, US English, is asked for, there is no exact match, but both are
// English, so 9 is returned. Among several varieties the first listed wins.
int LocalizationData::GetPrimaryLanguage(int languageCode) const {
    if (LanguageExists(languageCode)) return languageCode;
    const std::string wanted = Culture::WithId(languageCode).Language();
    for (const LanguagesData& language : languages) {
        if (language.Culture().Language() == wanted) return language.Id;
    }
    return DefaultLanguage();
}
