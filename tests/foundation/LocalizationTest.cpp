/*
 * Checks how the localization manager chooses a language and forms texts, ordinals and times, and
 * how the table of texts is exported and imported. The fixture writes its texts before any start,
 * and StartOn sets the device's culture, starts the managers and keeps the manager for the test.
 * The import test works on a data asset of its own and compares whole tables, so a lost row or
 * column shows.
 */
#include "foundation/localization/LocalizationManager.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

namespace {

struct GameLanguage : GameTest {
    // In single quotes YAML leaves \n as a backslash and an n; the looked-up entry must hold a
    // real line break in its place.
    GameLanguage() { Write("texts/test", R"(value: {test.buy: {en: 'Buy\nfor ${0}', es: Comprar}})"); }

    void StartOn(const char* device) {
        // The culture must be in place before the managers start, as they choose the language
        // then. The lambda keeps just the pointer, so the name has to outlive the start, as a
        // literal does.
        prepare = [device] { Culture::SetCurrent(Culture::Named(device)); };
        Start("[{template: templates/Managers}]");
        manager = UI::LocalizationManager::Instance();
    }

    Ref<UI::LocalizationManager> manager;
};

TEST_F(GameLanguage, StartsAsTheDevicesOrElseAsTheFirstListed) {
    const std::pair<const char*, int> cases[] = {{"es-MX", 10}, {"es", 10},   {"es-PH", 10},
                                                 {"en-GB", 9},  {"fr-FR", 9}, {"", 9}};
    for (const auto& [device, language] : cases) {
        StartOn(device);
        EXPECT_EQ(Preferences::GetInt("UserLanguage"), language) << device;
        // The chosen language is stored, and a stored one would win over the next device's
        // culture.
        Preferences::DeleteAll();
    }
}

TEST_F(GameLanguage, LooksUpTextsOrdinalsAndTimes) {
    StartOn("en-US");
    const auto ordinals = [&] {
        std::string all;
        // The numbers cover the exceptions: English 11, 12, 13 and 112 take "th" despite their
        // last digit while 21 takes "st", and 0 stays bare.
        for (const int n : {0, 1, 2, 3, 4, 11, 12, 13, 21, 112})
            all += manager->GetLocalizedOrdinalSufix(n) + ' ';
        return all;
    };
    EXPECT_EQ(manager->GetLocalizedEntry("test.buy"), "Buy\nfor ${0}");
    EXPECT_EQ(manager->GetLocalizedEntry("no.such.tag"), "no.such.tag");
    EXPECT_EQ(ordinals(), "0 st nd rd th th th th st th ");
    manager->SetLocalizationLanguage(manager->GetNextLanguage(9));
    EXPECT_EQ(ordinals(), "0 er o er o o o o er o ");
    EXPECT_EQ(manager->GetNextLanguage(10), 9);
    EXPECT_EQ(manager->GetLanguageNameFullName(77), " (0)");

    // Hundredths are cut, not rounded: 59.999 must not turn into a full minute. Yet 0.29f, which
    // lies slightly below 0.29, must still show 29.
    const std::pair<float, std::string> times[] = {
        {75.75f, "01:15.75"}, {59.7f, "00:59.70"}, {59.999f, "00:59.99"}, {0.29f, "00:00.29"}};
    for (const auto& [time, text] : times) EXPECT_EQ(manager->GetFormatedTime(time), text);
}

TEST_F(GameLanguage, TextsGoOutToTranslatorsAndComeBack) {
    Start();
    const auto data = DataAsset::Make<LocalizationData>();
    LocalizationData::Table rows{
        {"Tags", "English (9)", "Deutsch (7)"}, {"hi", "Hi", "Hallo"}, {"short", "Row"}};
    // The last row has one text too few, so it is expected to be left out while the rest is taken.
    const LocalizationData::Table kept(rows.begin(), rows.end() - 1);
    data->UpdateLocalizationDictionary(rows);
    EXPECT_EQ(Said(), "not importing");
    EXPECT_EQ(data->GetDataAsList(), kept);

    const std::string json = R"x([{"Tags":"hi","English (9)":"Hi","Deutsch (7)":"Hallo"}])x";
    EXPECT_EQ(data->DictionaryToJson(), json);
    content.Write("import.json", json);
    data->jsonFile = "import.json";
    data->localizationDictionary = {};
    data->JsonToDictionary();
    EXPECT_EQ(data->GetDataAsList(), kept);

    // A repeated tag makes the import throw, and the table must still be the one from before, so
    // nothing may be replaced until the whole input has been accepted.
    content.Write("import.json", R"x([{"Tags":"a","English (9)":"1"},{"Tags":"a","English (9)":"2"}])x");
    EXPECT_THROW(data->JsonToDictionary(), Error);
    EXPECT_EQ(data->GetDataAsList(), kept) << "a failed import loses nothing";
    LocalizationData::Table twice{{"Tags", "Spanish (10)"}, {"a", "uno"}, {"a", "dos"}};
    EXPECT_THROW(data->UpdateLocalizationDictionary(twice), Error);
    EXPECT_EQ(data->GetDataAsList(), kept) << "nor does one from the table, whose languages stay out";

    content.Write("import.json", R"x([{"Tags":"bye","Deutsch (7)":"Tschuess"}])x");
    data->JsonToDictionary();
    // Row 0 is the header. The missing English text becomes an empty one, which keeps "Tschuess"
    // in the German column.
    EXPECT_EQ(data->GetDataAsList()[1], (std::vector<std::string>{"bye", "", "Tschuess"}))
        << "a tag with a gap keeps its texts under their languages";
}

}  // namespace
