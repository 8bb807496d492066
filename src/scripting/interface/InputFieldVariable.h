#pragma once

#include "platform/interface/controls/InputField.h"
#include "scripting/interface/EventSystemManager.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Variables {

/// An input field that starts with a variable's value and writes every change back to it.
class InputFieldVariable final : public InputField {
public:
    static void Describe(Type<InputFieldVariable>& type) {
        type.Field("variable", &InputFieldVariable::variable);
    }

    VariableProperty variable;

    void WhenCreated() override { EventSystemManager::Wakeup(); }

    void WhenStarted() override {
        const Value value = variable.Get(Owner());
        if (value.IsNone()) return;
        SetText(value.ToString());
        onValueChanged.Add(this, [this](const std::string& typed) { variable.Set(typed, Owner()); });
    }
};

}  // namespace Tessarin::Variables
