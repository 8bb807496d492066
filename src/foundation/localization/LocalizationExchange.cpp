// The operations of `LocalizationData` that exchange texts with translators' tools.

#include "foundation/localization/LocalizationData.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace {

/// Reads a heading such as "English (9)". One without a bracket names no language.
std::optional<LocalizationData::LanguagesData> LanguageOf(std::string_view heading) {
    // "English (9)" splits into "English " and "9)", which become the name English and the id 9.
    // The id must stand in the first brackets: "Chinese (Simplified) (4)" throws, as "Simplified"
    // is no number.
    const auto pieces = Split(heading, '(');
    if (pieces.size() < 2) return std::nullopt;
    const auto id = ParseInteger(Trim(Replace(pieces[1], ")", "")));
    // The range check comes before the cast, which could otherwise turn a huge number into some
    // other id.
    if (!id || !std::in_range<int>(*id)) throw Error("\"{}\" has no language id in its brackets", heading);
    return {{static_cast<int>(*id), std::string(Trim(pieces[0]))}};
}

}  // namespace

void LocalizationData::JsonToDictionary() {
    if (jsonFile.empty()) return;
    const auto file = ContentFiles::Locate(jsonFile);
    if (!file) throw Error("there is no file \"{}\"", jsonFile);
    const Node entries = ParseJson(Files::Read(*file));
    // Filled aside and moved in at the end, so that a file that throws midway leaves the present
    // texts untouched.
    LocalizationDictionary read;
    for (const Node& entry : entries.AsList()) {
        // The tag must be the entry's first key, with at least one more key after it. Other
        // entries are passed over in silence.
        if (entry.keys.size() < 2 || entry.keys[0] != Tags) continue;
        IntStringDictionary texts;
        for (size_t i = 1; i < entry.keys.size(); ++i) {
            if (const auto language = LanguageOf(entry.keys[i]))
                texts.dictionary.Add(language->Id, entry.items[i].text);
        }
        read.dictionary.Add(entry.items[0].AsText(), std::move(texts));
    }
    localizationDictionary = std::move(read);
}

std::string LocalizationData::DictionaryToJson() const {
    Node entries = Node::List();
    for (const auto& [tag, texts] : localizationDictionary.dictionary) {
        Node& entry = entries.items.emplace_back(Node::Map());
        // The tag goes in first because JsonToDictionary looks for it only at the first key.
        entry.Add(Tags, Node::Text(tag));
        for (const auto& [id, text] : texts.dictionary) {
            entry.Add(LanguagesData{id, GetLanguageName(id)}.FullName(), Node::Text(text));
        }
    }
    return WriteJson(entries);
}

LocalizationData::Table LocalizationData::GetDataAsList() const {
    Table rows{{Tags}};
    for (const LanguagesData& language : languages) rows[0].push_back(language.FullName());
    for (const std::string& tag : GetAllTags()) {
        auto& row = rows.emplace_back(1, tag);
        for (const LanguagesData& language : languages) {
            const std::string* text = FindText(tag, language.Id);
            // A missing text still takes up a cell, so that each row stays in line with the
            // headings.
            row.push_back(text ? *text : "");
        }
    }
    return rows;
}

// Replaces the whole dictionary: a tag that the table lacks is gone afterwards. The heading row is
// also erased from the caller's table.
void LocalizationData::UpdateLocalizationDictionary(Table& rows) {
    if (rows.size() < 2) return Log::Info("No data to pull");
    std::vector<int> columns;
    // Listed only once every row has been read, so that a table that fails leaves the languages as they were.
    std::vector<LanguagesData> added;
    for (const std::string& heading : rows.front()) {
        const auto language = LanguageOf(heading);
        if (!language) continue;
        // Looking in both lists keeps a new language that heads two columns from being listed
        // twice.
        if (!LanguageExists(language->Id) && std::ranges::count(added, language->Id, &LanguagesData::Id) == 0)
            added.push_back(*language);
        columns.push_back(language->Id);
    }
    rows.erase(rows.begin());

    LocalizationDictionary read;
    for (const auto& row : rows) {
        // A row needs its tag and a cell for each language: with two languages, two cells are too
        // few and three are enough.
        if (row.size() <= columns.size()) {
            Log::Info("not importing");
            continue;
        }
        IntStringDictionary texts;
        // Language i is read from cell i + 1, so the language columns must follow the tags without
        // a gap.
        for (size_t i = 0; i < columns.size(); ++i) texts.dictionary.Add(columns[i], row[i + 1]);
        read.dictionary.Add(row[0], std::move(texts));
    }
    localizationDictionary = std::move(read);
    languages.insert(languages.end(), added.begin(), added.end());
}
