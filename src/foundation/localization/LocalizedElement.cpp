/*
 * Puts the text of a tag on the label beside it, in the current language. Start, enabling and the
 * manager's refresh all lead to UpdateLanguage, which hands the text to the virtual SetText, where
 * the formatting variant fills in its variable first.
 */
#include "foundation/localization/LocalizedElement.h"

#include "foundation/localization/LocalizationManager.h"
#include "platform/interface/graphics/Text.h"
#include "platform/text/Format.h"

namespace UI {

void LocalizedElement::Describe(Type<LocalizedElement>& type) {
    type.Field("key", &LocalizedElement::key);
    type.Operation("UpdateLanguage", &LocalizedElement::UpdateLanguage)
        .Operation("SetText", &LocalizedElement::SetText);
}

void LocalizedElement::WhenStarted() {
    mStarted = true;
    UpdateLanguage();
}

void LocalizedElement::WhenEnabled() {
    // Before the start there is nothing to renew; later, the language may have changed while this
    // was disabled.
    if (mStarted) UpdateLanguage();
}

void LocalizedElement::UpdateLanguage() {
    const int language = LocalizationManager::Instance()->LocalizationLanguage();
    // A new key alone does not get past this check.
    if (language == mLanguage) return;
    SetText(key.LocalizedText());
    mLanguage = language;
}

void LocalizedElement::SetText(const std::string& text) {
    if (const Ref<Text> label = Owner()->Get<Text>()) label->text = text;
}

void LocalizedElementFormat::Describe(Type<LocalizedElementFormat>& type) {
    type.Field("_targetVariableValue", &LocalizedElementFormat::_targetVariableValue);
}

void LocalizedElementFormat::SetText(const std::string& text) {
    LocalizedElement::SetText(Format(text, _targetVariableValue.Get().ToString()));
}

}  // namespace UI
