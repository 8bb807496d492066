#pragma once

#include "platform/core/Event.h"
#include "platform/interface/controls/Selectable.h"
#include "platform/interface/graphics/Text.h"

/// One line that the player types into while it is selected.
class InputField : public Selectable, public SubmitHandler {
public:
    static void Describe(Type<InputField>& type);

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Blinks after the last letter. It is a child of the text's object.
    Ref<Graphic> caret;
    /// How many characters can be typed; 0 is any number.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    /// On Return, or when something else is selected.
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    void EachFrame() override;
    void Animate() override;
    void WhenSubmitted() override;

private:
    std::string text;
    bool editing = false;
};
