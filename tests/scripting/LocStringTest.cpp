/*
 * Tests how texts are translated, processed and kept up to date when the language changes. A
 * LocString looks up its ID in the database for the manager's current language and falls back to
 * its own content. The manager tells its listeners about a change, and the save manager stores the
 * language in each profile. Each test starts in English, the main language.
 */
#include "platform/interface/graphics/Text.h"
#include "platform/storage/Preferences.h"
#include "scripting/localization/LocalizationManager.h"
#include "scripting/localization/TextLocalized.h"
#include "scripting/saves/SaveLoadManager.h"
#include "support/GameTest.h"

using namespace Tessarin::Localization;
using Tessarin::SaveLoadManager;

namespace {

class LocStrings : public GameTest {
protected:
    LocStrings() {
        // Key 1 has a Spanish text but no German one, though German is an available language. The
        // English entry says "Unused" because the main language shows the LocString's own content
        // instead.
        Write("resources/Tessarin/Databases/DatabaseLocalization", R"(
DatabaseLocalization:
  languages: [{language: English}, {language: Spanish}, {language: German}]
  translationList:
    - {key: 1, content: [{language: English, text: Unused}, {language: Spanish, text: Fuego}]})");
    }

    static std::string Fire(int id = 1) {
        LocString text("Fire");
        text.translationID = id;
        return text.GetText();
    }
};

}  // namespace

// In the raw strings \n is two characters, which become a line break even with None.
// FirstUppercase skips leading spaces and leaves the rest alone. TitleCase keeps a word that is
// all capitals, as SWAT, and does not start a new word at an apostrophe.
TEST_F(LocStrings, ArePostProcessed) {
    using enum LocString::PostProcess;
    const std::tuple<LocString::PostProcess, const char*, const char*> cases[] = {
        {None, R"(a\n\"b\")", "a\n\"b\""},
        {FirstUppercase, "  él dIjo", "  Él dIjo"},
        {FirstUppercase, "112", "112"},
        {TitleCase, "don't cALL the SWAT-team!", "Don't Call The SWAT-Team!"},
        {AllUppercase, R"(sí\nno)", "SÍ\nNO"},
        {AllLowercase, "ÑU", "ñu"}};
    for (const auto& [postProcess, content, shown] : cases) {
        LocString text;
        text.postProcess = postProcess;
        EXPECT_EQ(text.PostProcessContent(content), shown);
    }
}

TEST_F(LocStrings, FallBackToTheMainLanguageWithAWarning) {
    Start("[{name: Placed, components: [Localization.LocalizationManager]}]");
    const auto manager = LocalizationManager::Instance();
    EXPECT_EQ(manager->Owner(), Find("Placed")) << "one placed in the scene has its translations too";
    EXPECT_EQ(Fire(), "Fire");
    manager->ChangeLanguage(LanguageId::Spanish);
    // Thai is not among the database's languages, so the change is refused and Spanish stays.
    manager->ChangeLanguage(LanguageId::Thai);
    EXPECT_EQ(Fire(), "Fuego");
    // ID 0 means that there is no translation to look for, so it adds no warning, while the
    // unknown ID 2 does.
    EXPECT_EQ(Fire(0), "Fire");
    EXPECT_EQ(Fire(2), "Fire");
    manager->ChangeLanguage(LanguageId::German);
    EXPECT_EQ(Fire(), "Fire");
    EXPECT_THAT(Problems(), ElementsAre("Language Thai not available", "Can't find localization key 2",
                                        "Can't find localization language German for key 1"));
}

TEST_F(LocStrings, TextsFollowTheLanguage) {
    Start(R"(
  - {name: Now, components: [TextLocalized: {locString: {content: Fire, translationID: 1}}]}
  - {name: Later, active: false, components: [StyledTextLocalized: {locString: {content: Fire, translationID: 1}}]}
  - {name: Empty, components: [TextLocalized: {text: Kept, locString: ""}]}
  - {name: a, components: [Actions: [ActionChangeLanguageToSystemLanguage: {language: Spanish}]]})");
    EXPECT_EQ(Get<Text>("Now")->text, "Fire");
    Ask("call a Actions.Execute");
    EXPECT_THAT(Said(), HasSubstr("\nSpanish  10\n"));
    // This text was inactive during the change, so it has to take up the current language when it
    // wakes.
    Find("Later")->SetActive(true);
    EXPECT_EQ(Get<Text>("Now")->text, "Fuego");
    EXPECT_EQ(Get<Text>("Later")->text, "Fuego");
    EXPECT_EQ(Get<Text>("Empty")->text, "Kept");
}

// Activation adds two listeners: one stays for as long as the text exists, and the other comes and
// goes with its being enabled. That is why a disabled text still changes to "Fuego" below.
TEST_F(LocStrings, TextsFollowOnceFromCreationAndOnceMoreWhileEnabled) {
    Start(
        "[{name: Later, active: false, components: [TextLocalized: {locString: {content: Fire, "
        "translationID: 1}}]}]");
    // A reference into the manager, good only until that is destroyed further down.
    const auto& listeners = LocalizationManager::Instance()->onChangeLanguage;
    const size_t before = listeners.ListenerCount();
    Find("Later")->SetActive(true);
    EXPECT_EQ(listeners.ListenerCount(), before + 2);
    Get<TextLocalized>("Later")->SetEnabled(false);
    EXPECT_EQ(listeners.ListenerCount(), before + 1);
    LocalizationManager::Instance()->ChangeLanguage(LanguageId::Spanish);
    EXPECT_EQ(Get<Text>("Later")->text, "Fuego");
    Get<TextLocalized>("Later")->SetEnabled(true);
    EXPECT_EQ(listeners.ListenerCount(), before + 2) << "enabled again, it follows as before";

    Destroy(LocalizationManager::Instance()->Owner());
    Frames();
    Get<TextLocalized>("Later")->SetEnabled(false);
    // FindFirst only looks, whereas Instance would itself make a manager and spoil the check.
    EXPECT_FALSE(FindFirst<LocalizationManager>())
        << "one that stops following after the manager went makes none";
}

TEST_F(LocStrings, TheLanguageIsSavedInProfiles) {
    Start();
    LocalizationManager::Instance()->ChangeLanguage(LanguageId::Spanish);
    SaveLoadManager::Instance()->Save(0);
    // A new start is back in English, but the stored profiles outlast it.
    Start();
    EXPECT_EQ(Fire(), "Fire");
    SaveLoadManager::Instance()->Load(0);
    EXPECT_EQ(Fire(), "Fuego");
    // Nothing was saved in profile 1, so loading it goes back to the main language instead of
    // keeping Spanish.
    SaveLoadManager::Instance()->Load(1);
    EXPECT_EQ(Fire(), "Fire");

    EXPECT_EQ(Preferences::GetString("gamedata:00:localization"), "10");
    // Both the bare number and an object with `language` must load; 10 is Spanish in either.
    Preferences::SetString("gamedata:02:localization", R"({"language":10})");
    SaveLoadManager::Instance()->Load(2);
    EXPECT_EQ(Fire(), "Fuego") << "as earlier versions stored it";
}
