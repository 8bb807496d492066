/*
 * Keeps a shown text in step with the current language by running UpdateText on creation, on
 * enabling, on a new key and on each change of language.
 */
#include "scripting/localization/TextLocalized.h"

#include "scripting/localization/LocalizationManager.h"

namespace Tessarin::Localization {

void TextLocalized::Describe(Type<TextLocalized>& type) {
    type.Field("locString", &TextLocalized::locString);
    type.Operation("ChangeKey", &TextLocalized::ChangeKey)
        .Operation("UpdateText", &TextLocalized::UpdateText);
}

void TextLocalized::ChangeKey(const std::string& textKey) {
    locString.content = textKey;
    UpdateText();
}

void TextLocalized::UpdateText() {
    if (!locString.content.empty()) text = locString.GetText();
}

void TextLocalized::WhenCreated() {
    UpdateText();
    // This subscription lasts until destruction, so a disabled text still follows the language.
    // The count goes from 2 while enabled to 1 when disabled and 0 when destroyed.
    LocalizationManager::Instance()->onChangeLanguage.Add(this, &TextLocalized::UpdateText);
}

void TextLocalized::WhenEnabled() {
    LocalizationManager::Instance()->onChangeLanguage.Add(this, &TextLocalized::UpdateText);
    UpdateText();
}

void TextLocalized::StopFollowing() {
    // Reaching the manager through `Instance` would make a new one as the old one goes.
    const Ref<LocalizationManager> manager = LocalizationManager::Existing();
    // Removes a single entry, as the disabled text must keep the one from its creation.
    if (!exitingApplication && manager)
        manager->onChangeLanguage.RemoveOne({this, &TextLocalized::UpdateText});
}

}  // namespace Tessarin::Localization
