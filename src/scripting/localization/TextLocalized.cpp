#include "scripting/localization/TextLocalized.h"

#include "platform/interface/graphics/Text.h"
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
    if (!locString.content.empty()) Owner()->GetOrAdd<Text>()->text = locString.GetText();
}

void TextLocalized::WhenCreated() {
    UpdateText();
    LocalizationManager::Instance()->onChangeLanguage.Add(this, &TextLocalized::UpdateText);
}

}  // namespace Tessarin::Localization
