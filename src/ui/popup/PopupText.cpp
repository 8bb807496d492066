/*
 * Puts a text record on its text component; the text goes through TrySetText, which also deals
 * with an empty string, and the font comes from the record's type.
 */
#include "ui/popup/PopupText.h"

#include "foundation/utils/InterfaceExtensions.h"
#include "platform/content/Type.h"

void PopupText::Describe(Type<PopupText>& type) {
    type.Field("text", &PopupText::text);
}

void PopupText::SetData(const Settings& settings) const {
    Utils::Extensions::TrySetText(text, settings.text);
    text->font = settings.Font();
    text->color = settings.color;
    text->alignment = settings.textAnchor;
    text->fontSize = static_cast<float>(settings.fontSize);
}
