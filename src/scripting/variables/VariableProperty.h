#pragma once

#include "scripting/variables/Accessors.h"

namespace Tessarin::Variables {

/// A field that refers to a variable, to read or to write it.
struct VariableProperty : VariableAccessors {
    using GetVarType = Variable::VarType;

    VariableProperty() = default;
    explicit VariableProperty(GetVarType variableType) : variableType(variableType) {}

    static void Describe(Type<VariableProperty>& type);

    Value Get(Ref<SceneObject> invoker = {}) const;
    void Set(const Value& value, Ref<SceneObject> invoker = {}) const;
    /// A missing value counts as 0. Raises `InvalidCast` for one that is not a number.
    float GetNumber(Ref<SceneObject> invoker) const;
    /// The object that the variable holds; none for any other value.
    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;

    std::string GetVariableID() const;
    Variable::VarType GetVariableType() const { return variableType; }
    Variable::DataType GetVariableDataType(Ref<SceneObject> invoker) const;

    Ref<SceneObject> GetLocalVariableSceneObject(Ref<SceneObject> invoker) const {
        return local.GetSceneObject(invoker);
    }
    Ref<SceneObject> GetListVariableSceneObject(Ref<SceneObject> invoker) const {
        return list.GetSceneObject(invoker);
    }
    // Without an invoker these log a warning.
    Ref<SceneObject> GetLocalVariableSceneObject() const;
    Ref<SceneObject> GetListVariableSceneObject() const;

    std::string ToString() const;
    std::string ToStringValue(Ref<SceneObject> invoker) const;

    GetVarType variableType = GetVarType::GlobalVariable;
};

}  // namespace Tessarin::Variables
