#pragma once

#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/Text.h"

/// A choice of one among texts, from a list that a press opens.
class Dropdown final : public Pressable {
public:
    static void Describe(Type<Dropdown>& type);

    std::vector<std::string> options;
    Ref<Text> captionText;
    /// A child that is active while the list is open.
    Ref<SceneObject> list;
    /// An inactive button with a text, somewhere in `list`. It is copied for each option.
    Ref<Button> item;
    Event<int> onValueChanged;

    /// The chosen option's index, or -1 for none.
    int GetValue() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void ShowList();
    void HideList();

    void EachFrame() override;
    void Animate() override;

private:
    void WhenPressed() override;

    int value = 0;
    std::vector<Ref<SceneObject>> rows;
};
