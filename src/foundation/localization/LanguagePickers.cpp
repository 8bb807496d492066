/*
 * Lets the player or a scene's controls change the language. The drop-down and the stepping button
 * both work through UI::LocalizationManager and read the current language again whenever they are
 * enabled, so they catch up with changes made elsewhere. The third component talks to the scripts'
 * separate LocalizationManager and shares no state with them.
 */
#include "foundation/Families.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/interface/controls/Dropdown.h"
#include "scripting/localization/LocalizationManager.h"

namespace {

Ref<UI::LocalizationManager> Manager() {
    return UI::LocalizationManager::Instance();
}

/// Offers the game's languages in a drop-down list.
class LanguageDropdownUIController final : public Component {
public:
    Ref<Dropdown> dropdown;

    static void Describe(Type<LanguageDropdownUIController>& type) {
        using C = LanguageDropdownUIController;
        type.Field("dropdown", &C::dropdown).Operation("SetCurrentLanguage", &C::SetCurrentLanguage);
        type.Operation("OnDropdownSelectedChanged", &C::OnDropdownSelectedChanged);
    }

    // The current language is matched by its name, not its id, and -1 is selected if no option has
    // that name. Setting the value without notifying keeps a mere refresh from coming back through
    // OnDropdownSelectedChanged as a choice of language.
    void SetCurrentLanguage() {
        const auto& options = dropdown->options;
        const auto found =
            std::ranges::find(options, Manager()->GetLanguageName(Manager()->LocalizationLanguage()));
        dropdown->SetValueWithoutNotify(found == options.end() ? -1
                                                               : static_cast<int>(found - options.begin()));
    }

    // The index is a position in the list of options, not the id of a culture.
    void OnDropdownSelectedChanged(int index) { Manager()->SetLanguage(index); }

    void WhenCreated() override {
        if (!dropdown) dropdown = Owner()->Get<Dropdown>();
        // A drop-down assigned in content wins; otherwise the one on the same object is used. The
        // options must be filled in before SetCurrentLanguage, which searches them.
        dropdown->onValueChanged.Add(this, &LanguageDropdownUIController::OnDropdownSelectedChanged);
        std::ranges::copy(Manager()->GetLanguages(), std::back_inserter(dropdown->options));
        SetCurrentLanguage();
    }

    void WhenEnabled() override { SetCurrentLanguage(); }
};

/// Steps through the game's languages, and shows the current one's name in the first text below it.
class LocalizationLanguageChangeUI final : public Component {
public:
    static void Describe(Type<LocalizationLanguageChangeUI>& type) {
        type.Operation("SetNextLanguage", &LocalizationLanguageChangeUI::SetNextLanguage);
    }

    // Steps on from the id remembered here, not from the manager's current one. Set must follow
    // the new id, as it passes that id to the manager.
    void SetNextLanguage() {
        currentLanguage.id = Manager()->GetNextLanguage(currentLanguage.id);
        currentLanguage.Set();
        currentLanguageText->text = currentLanguage.Name();
    }

    // The text must exist below this object, because later steps write to it without a check.
    void WhenCreated() override { currentLanguageText = Owner()->GetInChildren<Text>(); }

    void WhenEnabled() override {
        currentLanguage.id = Manager()->LocalizationLanguage();
        currentLanguageText->text = currentLanguage.Name();
    }

private:
    Ref<Text> currentLanguageText;
    LocalizationData::LocalizationLanguage currentLanguage;
};

/// Switches the language of the scripts' own texts, not that of the game's.
class SetLocalizationLanguage final : public Component {
public:
    static void Describe(Type<SetLocalizationLanguage>& type) {
        type.Operation("SetLanguage", &SetLocalizationLanguage::SetLanguage);
    }

    void SetLanguage(int language) {
        using namespace Tessarin::Localization;
        // Logged before the check, so a number that names no language still leaves a trace. The
        // cast below is reached only for a member of LanguageId. The using directive makes
        // LocalizationManager here the scripts' one.
        Log::Info("Trying to set language {}", language);
        const EnumInfo::Member* member = EnumOf<LanguageId>().Find(language);
        if (!member) return;
        Log::Info("Setting language to {}", member->name);
        LocalizationManager::Instance()->ChangeLanguage(static_cast<LanguageId>(language));
    }
};

}  // namespace

// The classes are local to this source, so this registration is what lets the rest of the program
// reach them.
void RegisterLanguagePickers(TypeRegistry& types) {
    types.Add<LanguageDropdownUIController>("LanguageDropdownUIController");
    types.Add<LocalizationLanguageChangeUI>("LocalizationLanguageChangeUI");
    types.Add<SetLocalizationLanguage>("SetLocalizationLanguage");
}
