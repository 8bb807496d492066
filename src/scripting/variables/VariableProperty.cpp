/*
 * Forwards reads, writes and descriptions of a variable to the accessor that variableType selects.
 * Accessor may yield null, and the methods that use it then do nothing or return a fixed fallback.
 * The invoker is handed on to the accessor, which uses it to find the variable's holder.
 */
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Variables {

void VariableProperty::Describe(Type<VariableProperty>& type) {
    type.Base<VariableAccessors>().Field("variableType", &VariableProperty::variableType);
    type.ShortForm([](VariableProperty& property, const Node& node, Reader& reader) {
        const auto scope = property.ReadVariable(node, reader);
        if (scope) property.variableType = *scope;
        // Without a variable reference the short form is declined, since there is no constant to
        // fall back on as in BaseProperty.
        return scope.has_value();
    });
}

Value VariableProperty::Get(Ref<SceneObject> invoker) const {
    const BaseHelperVariable* accessor = Accessor(variableType);
    return accessor ? accessor->Get(invoker) : Value();
}

void VariableProperty::Set(const Value& value, Ref<SceneObject> invoker) const {
    if (const BaseHelperVariable* accessor = Accessor(variableType)) accessor->Set(value, invoker);
}

float VariableProperty::GetNumber(Ref<SceneObject> invoker) const {
    const Value value = Get(invoker);
    return value.IsNone() ? 0 : value.As<float>();
}

Ref<SceneObject> VariableProperty::GetSceneObject(Ref<SceneObject> invoker) const {
    // A value of another kind becomes null here, where GetNumber would raise.
    return Get(invoker).TryAs<Ref<SceneObject>>().value_or(nullptr);
}

std::string VariableProperty::GetVariableID() const {
    // A list variable is identified by its index alone, so index 3 gives "3"; the list's object is
    // not part of the result.
    if (variableType == GetVarType::ListVariable) return std::to_string(list.index);
    const BaseHelperVariable* accessor = Accessor(variableType);
    return accessor ? accessor->ToString() : "";
}

Variable::DataType VariableProperty::GetVariableDataType(Ref<SceneObject> invoker) const {
    const BaseHelperVariable* accessor = Accessor(variableType);
    return accessor ? accessor->GetDataType(invoker) : Variable::DataType::Null;
}

Ref<SceneObject> VariableProperty::GetLocalVariableSceneObject() const {
    Log::Warning("GetLocalVariableSceneObject should be upgraded to pass an invoker");
    return local.GetSceneObject(nullptr);
}

Ref<SceneObject> VariableProperty::GetListVariableSceneObject() const {
    Log::Warning("GetListVariableSceneObject should be upgraded to pass an invoker");
    return list.GetSceneObject(nullptr);
}

std::string VariableProperty::ToString() const {
    const BaseHelperVariable* accessor = Accessor(variableType);
    // An accessor with an empty text is treated like a missing one.
    return !accessor || accessor->ToString().empty() ? "(unknown)" : accessor->ToString();
}

std::string VariableProperty::ToStringValue(Ref<SceneObject> invoker) const {
    const BaseHelperVariable* accessor = Accessor(variableType);
    return accessor ? accessor->ToStringValue(invoker) : "unknown";
}

}  // namespace Tessarin::Variables
