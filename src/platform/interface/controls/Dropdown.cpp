/*
 * Opens a list with one copied button per option and keeps the chosen index. A press toggles the
 * list; choosing a row, or the selection leaving the dropdown, closes it. `rows` holds the copies
 * and doubles as the sign that the list is open.
 */
#include "platform/interface/controls/Dropdown.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/interface/events/EventSystem.h"

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Field("options", &Dropdown::options).Field("value", &Dropdown::value, &Dropdown::SetValue);
    type.Field("captionText", &Dropdown::captionText).Field("list", &Dropdown::list);
    type.Field("item", &Dropdown::item).Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Raise(int{value});
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is -1 too, so any index becomes none; fill `options` before
    // setting a value.
    value = Clamp(index, -1, static_cast<int>(options.size()) - 1);
}

void Dropdown::ShowList() {
    HideList();
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> row = CopyOf(item, item->Owner()->Parent());
        rows.push_back(row->Owner());
        row->Owner()->name = options[index];
        row->Owner()->GetInChildren<Text>()->text = options[index];
        // The chosen option's row looks pressed even at rest.
        if (index == value) row->colors.normal = row->colors.highlighted = row->colors.pressed;
        row->onClick.Add(this, [this, index] {
            // Closes first, so that listeners to the new value find no list open.
            HideList();
            SetValue(index);
        });
        row->Owner()->SetActive(true);
    }
    list->SetActive(true);
}

void Dropdown::HideList() {
    // Empties `rows` before touching a row, so a nested call finds nothing left to destroy.
    for (const Ref<SceneObject> row : std::exchange(rows, {})) {
        if (row) row->SetActive(false);
        Destroy(row);
    }
    if (list) list->SetActive(false);
}

void Dropdown::EachFrame() {
    if (rows.empty()) return;
    const Ref<EventSystem> system = EventSystem::Current();
    if (!system || !system->selected || !system->selected->IsWithin(Owner())) HideList();
}

void Dropdown::Animate() {
    Pressable::Animate();
    if (captionText) captionText->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::WhenPressed() {
    if (!rows.empty()) return HideList();
    // `EachFrame` closes the list unless the selection is within the dropdown, so it takes the
    // selection as it opens.
    Select();
    ShowList();
}
