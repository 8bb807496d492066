/*
 * Follows a change of language from the managers to the texts, the dropdown and the language
 * button on the screen. Show() builds the same scene each time for a Spanish device, so a second
 * call acts as a restart in which only stored choices can differ. Tests read the texts by object
 * path and change the language through a component, the manager or the dropdown.
 */
#include "foundation/localization/LocalizationManager.h"
#include "platform/interface/controls/Dropdown.h"
#include "support/GameTest.h"

namespace {

struct LocalizedElements : GameTest {
    LocalizedElements() {
        Write("texts/test",
              "value: {test.fire: {en: Fire, es: Fuego}, test.day: {en: 'Day {0}', es: 'Día {0}'}}");
        prepare = [] { Culture::SetCurrent(Culture::Named("es-MX")); };
    }

    void Show() {
        Start(R"(
  - {template: templates/Managers}
  - {name: label, components: [Text, LocalizedElement: {key: test.fire}]}
  - {name: hidden, components: [Text, LocalizedElement: {key: test.fire}]}
  - name: day
    id: day
    components:
      - LocalVariables: {references: [{name: day, type: Number, value: 3, save: false}]}
      - Text
      - LocalizedElementFormat: {key: test.day, _targetVariableValue: {local: day, on: $day}}
  - {name: list, components: [RectTransform, Dropdown, LanguageDropdownUIController]}
  - {name: next, components: [LocalizationLanguageChangeUI], children: [{name: name, components: [Text]}]}
)");
        Frames();
    }

    static std::string TextOf(std::string_view path) { return Get<Text>(path)->text; }
};

TEST_F(LocalizedElements, AChangeOfLanguageRewritesTheScreenAndSurvivesARestart) {
    Show();
    EXPECT_EQ(TextOf("label") + TextOf("day") + TextOf("name"), "FuegoDía 3Español");
    int changes = 0;
    EventManager::Instance()->RegisterForEvent("OnLocalizationChangedEvent",
                                               {Find("label"), [&] { ++changes; }});
    Find("hidden")->SetActive(false);

    Ask("call next LocalizationLanguageChangeUI.SetNextLanguage");
    // The button has already moved from Spanish (10) round to English (9), so asking for 9 again
    // is no change and the event count stays at 1.
    UI::LocalizationManager::Instance()->SetLocalizationLanguage(9);
    EXPECT_EQ(TextOf("label") + TextOf("day") + TextOf("name"), "FireDay 3English");
    EXPECT_EQ(changes, 1);
    Find("hidden")->SetActive(true);
    EXPECT_EQ(TextOf("hidden"), "Fire");

    // The device is still set to es-MX, so "Fire" can come only from the stored choice.
    Show();
    EXPECT_EQ(TextOf("label"), "Fire");
}

TEST_F(LocalizedElements, TheDropdownShowsAndSetsTheLanguage) {
    Show();
    const Ref<Dropdown> dropdown = Get<Dropdown>("list");
    EXPECT_THAT(dropdown->options, ElementsAre("English", "Español"));
    // The dropdown's value is the place in its list, not the language's number: Español is 10 but
    // stands at 1.
    EXPECT_EQ(dropdown->GetValue(), 1);
    dropdown->SetValue(0);
    EXPECT_EQ(TextOf("label"), "Fire");
}

TEST_F(LocalizedElements, AnUnknownLanguageNumberChangesNothingForTheScripts) {
    Start("[{name: switch, components: [SetLocalizationLanguage]}]");
    Ask("call switch SetLocalizationLanguage.SetLanguage 9999");
    EXPECT_EQ(Said(), "Trying to set language 9999");
}

}  // namespace
