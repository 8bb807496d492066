/*
 * Edits a string from typed bytes while the control is selected and interactable. EachFrame builds
 * the new string and hands it to SetText, and Animate copies the result to the text component,
 * placeholder and caret. Losing the selection is what ends an edit, so WhenSubmitted only clears
 * it and a later EachFrame raises onEndEdit.
 */
#include "platform/interface/controls/InputField.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/interface/events/EventSystem.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Field("text", &InputField::text, &InputField::SetText);
    type.Field("textComponent", &InputField::textComponent).Field("placeholder", &InputField::placeholder);
    type.Field("caret", &InputField::caret).Field("characterLimit", &InputField::characterLimit);
    type.Field("onValueChanged", &InputField::onValueChanged).Field("onEndEdit", &InputField::onEndEdit);
}

// The text is replaced before listeners run, and they hear nothing if it is unchanged. The
// character limit is not applied here.
void InputField::SetText(std::string newText) {
    if (std::exchange(text, newText) != newText) onValueChanged.Raise(newText);
}

void InputField::EachFrame() {
    const bool wasEditing = std::exchange(editing, IsSelected() && IsInteractable());
    if (wasEditing && !editing) onEndEdit.Raise(std::string(text));
    if (!editing) return;

    std::string edited = text;
    for (const char byte : Input::TypedText()) {
        if (byte == '\b') DropLastCharacter(edited);
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented letters would be lost.
        if (static_cast<unsigned char>(byte) >= ' ') edited += byte;
    }
    if (edited == text) return;
    // Counts characters, not bytes: with a limit of 3, "abcd" loses its d, while a two-byte letter
    // counts once.
    while (characterLimit > 0 && std::ranges::count_if(edited, StartsCharacter) > characterLimit)
        DropLastCharacter(edited);
    SetText(std::move(edited));
}

void InputField::Animate() {
    Selectable::Animate();
    if (placeholder) placeholder->tint.a = text.empty() && !editing ? 1 : 0;
    if (!textComponent) return;
    textComponent->text = text;
    textComponent->richText = false;
    if (!caret) return;
    caret->tint.a = editing && Repeat(Time::UnscaledNow(), 1) < 0.6f ? 1 : 0;
    caret->Owner()->SetLocalPosition({textComponent->Extent().At({1, 0.5f}), 0});
}

void InputField::WhenSubmitted() {
    if (IsSelected()) EventSystem::Current()->selected = nullptr;
}
