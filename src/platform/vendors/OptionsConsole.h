#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/controls/InputField.h"
#include "platform/interface/controls/Toggle.h"

/// Lists a component's properties and operations as controls, for testers. Without `--debug` it deactivates
/// its object.
class OptionsConsole final : public Component {
public:
    Ref<Component> options;
    /// The rows are copied under this.
    Ref<SceneObject> list;
    /// Templates, in each of which the first text is the caption.
    Ref<SceneObject> toggleRow;
    Ref<SceneObject> fieldRow;
    Ref<SceneObject> buttonRow;

    static void Describe(Type<OptionsConsole>& type);

    /// Makes the rows anew, with the values as they are now.
    void Refresh();

    void WhenCreated() override;

private:
    Ref<SceneObject> AddRow(Ref<SceneObject> row, std::string_view caption) const;
    void AddProperty(const MemberInfo& property);
    void* Self() const { return options->GetType().PartOf(*options); }
};
