/*
 * Holds an on/off state, shows it as the alpha of a mark and keeps a group to one active toggle.
 * Every change goes through Set, whether it comes from a press, content or code.
 */
#include "platform/interface/controls/Toggle.h"

#include "platform/content/Type.h"
#include "platform/core/Scenes.h"

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn, &Toggle::SetIsOn).Field("graphic", &Toggle::graphic);
    type.Field("group", &Toggle::group).Field("onValueChanged", &Toggle::onValueChanged);
    type.Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::Set(bool on, bool notify) {
    // The flag changes before anything else, so a listener that sets the same value again ends
    // here.
    if (std::exchange(isOn, on) == on) return;
    ShowMark();
    if (on && group) {
        // Inactive toggles are included, or a hidden one could come back still on. These switch
        // off, and notify, before this one notifies.
        for (const Ref<Toggle> other : FindAll<Toggle>(Search::IncludeInactive)) {
            if (other != this && other->group == group) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowMark() {
    if (graphic) graphic->tint.a = isOn ? 1 : 0;
}

void Toggle::WhenPressed() {
    if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}
