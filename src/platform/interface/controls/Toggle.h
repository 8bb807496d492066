#pragma once

#include "platform/core/Event.h"
#include "platform/interface/controls/Selectable.h"

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a press may switch off the one that is on.
    bool allowSwitchOff = false;
};

class Toggle : public Pressable {
public:
    static void Describe(Type<Toggle>& type);

    /// The check mark. The alpha of its `tint` is set to 1 or 0 when the toggle is set or enabled.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void WhenEnabled() override { ShowMark(); }

private:
    void Set(bool on, bool notify);
    void ShowMark();
    void WhenPressed() override;

    bool isOn = false;
};
