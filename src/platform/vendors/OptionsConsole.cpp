/*
 * Builds a row of controls for each property and operation that the type of `options` describes.
 * Refresh clears the list and fills it again; from then on a control writes straight to the
 * component, but the rows do not follow values that change elsewhere.
 */
#include "platform/vendors/OptionsConsole.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/core/Application.h"
#include "platform/interface/graphics/Text.h"
#include "platform/text/Strings.h"

void OptionsConsole::Describe(Type<OptionsConsole>& type) {
    using O = OptionsConsole;
    type.Field("options", &O::options).Field("list", &O::list).Operation("Refresh", &O::Refresh);
    type.Field("toggleRow", &O::toggleRow).Field("fieldRow", &O::fieldRow).Field("buttonRow", &O::buttonRow);
}

void OptionsConsole::WhenCreated() {
    if (!Application::Options().debug) Owner()->SetActive(false);
}

void OptionsConsole::Refresh() {
    for (const Ref<SceneObject> row : list->Children()) Destroy(row);
    for (const MemberInfo& property : options->GetType().members) AddProperty(property);
    for (const OperationInfo& operation : options->GetType().operations) {
        // The handler keeps a reference into the type's own list of operations, which must outlive
        // the button. Self() is looked up at the click, not now.
        AddRow(buttonRow, operation.name)->GetInChildren<Button>()->onClick.Add(this, [this, &operation] {
            operation.invoke(Self(), {});
        });
    }
}

Ref<SceneObject> OptionsConsole::AddRow(Ref<SceneObject> row, std::string_view caption) const {
    const Ref<SceneObject> copy = CopyOf(row, list);
    copy->name = copy->GetInChildren<Text>()->text = caption;
    return copy;
}

void OptionsConsole::AddProperty(const MemberInfo& property) {
    const Value value = property.Get(Self());
    if (const auto isOn = value.TryAs<bool>()) {
        const Ref<Toggle> toggle = AddRow(toggleRow, property.name)->GetInChildren<Toggle>();
        // Set before the handler is added, so that showing the value does not write it back.
        toggle->SetIsOn(*isOn);
        toggle->onValueChanged.Add(this, [this, &property](bool on) { property.Set(Self(), on); });
        return;
    }
    const Ref<InputField> field = AddRow(fieldRow, property.name)->GetInChildren<InputField>();
    field->SetText(value.ToString());
    // Whether the field takes numbers is fixed by the value it has now. In a number's field "abc"
    // parses to nothing, so a property of 5 stays 5; in a text's field it is stored.
    field->onEndEdit.Add(this,
                         [this, &property, field, isNumber = value.IsNumber()](const std::string& text) {
                             const auto number = ParseNumber(text);
                             if (!isNumber || number)
                                 property.Set(Self(), isNumber ? Value(*number) : Value(text));
                             // Read back, so that a refused entry is undone and the field shows
                             // what the property holds.
                             field->SetText(property.Get(Self()).ToString());
                         });
}
