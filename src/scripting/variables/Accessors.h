#pragma once

#include "scripting/variables/ListVariables.h"

namespace Tessarin::Variables {

/// Designates one variable for an invoker.
struct BaseHelperVariable {
    static void Describe(Type<BaseHelperVariable>& type);
    virtual ~BaseHelperVariable() = default;

    virtual Value Get(Ref<SceneObject> invoker) const = 0;
    virtual void Set(const Value& value, Ref<SceneObject> invoker) const = 0;
    virtual Variable::DataType GetDataType(Ref<SceneObject> invoker) const = 0;
    /// What it designates, for lists and messages.
    virtual std::string ToString() const = 0;

    /// The value's text, or "null".
    std::string ToStringValue(Ref<SceneObject> invoker) const;

    /// Accepted from content, and of no effect in play.
    int allowTypesMask = -1;
};

struct HelperGlobalVariable final : BaseHelperVariable {
    static void Describe(Type<HelperGlobalVariable>& type);

    Value Get(Ref<SceneObject> invoker = {}) const override;
    void Set(const Value& value, Ref<SceneObject> invoker = {}) const override;
    Variable::DataType GetDataType(Ref<SceneObject> invoker = {}) const override;
    std::string ToString() const override { return name; }

    std::string name;
};

/// Also looks in the object's children.
struct HelperLocalVariable final : BaseHelperVariable {
    NESTED_ENUM(Target, Player, Invoker, SceneObject, SceneObjectPath);

    static void Describe(Type<HelperLocalVariable>& type);

    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;
    Value Get(Ref<SceneObject> invoker) const override;
    void Set(const Value& value, Ref<SceneObject> invoker) const override;
    Variable::DataType GetDataType(Ref<SceneObject> invoker) const override;
    std::string ToString() const override { return name; }

    std::string name;
    Target targetType = Target::SceneObject;
    Ref<SceneObject> targetObject;
};

/// Designates a whole list.
struct HelperListVariable {
    NESTED_ENUM(Target, Player, Camera, Invoker, SceneObject);

    static void Describe(Type<HelperListVariable>& type);

    Ref<ListVariables> GetListVariables(Ref<SceneObject> invoker) const;
    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;
    Variable::DataType GetDataType(Ref<SceneObject> invoker) const;
    std::string ToString() const;

    Target targetType = Target::SceneObject;
    Ref<SceneObject> targetObject;
};

/// Designates a position in a list. `Set` always inserts a new item.
struct HelperGetListVariable final : BaseHelperVariable, HelperListVariable {
    static void Describe(Type<HelperGetListVariable>& type);

    Value Get(Ref<SceneObject> invoker) const override;
    void Set(const Value& value, Ref<SceneObject> invoker) const override;
    Variable::DataType GetDataType(Ref<SceneObject> invoker) const override;
    std::string ToString() const override;

    ListVariables::Position select = ListVariables::Position::First;
    int index = 0;
};

/// An accessor for each scope: the base of the records that may refer to a variable of any of them.
struct VariableAccessors {
    static void Describe(Type<VariableAccessors>& type);

    /// Null for a scope that does not exist.
    const BaseHelperVariable* Accessor(Variable::VarType scope) const;

    /// Reads `{global: Name}`, `{local: name, on: $id}` or `{list: $id, select, index}` and gives its scope;
    /// gives nothing for any other node. `$id` may also be a kind such as `Player`, and is `Invoker` if left
    /// out.
    std::optional<Variable::VarType> ReadVariable(const Node& node, Reader& reader);

    HelperGlobalVariable global;
    HelperLocalVariable local;
    HelperGetListVariable list;
};

/// Reads `$id` or a template's path into `object`, with the kind `objectKind`; or else the name of a kind.
template <class Kind, class T>
void ReadObjectOrKind(const Node& node, Reader& reader, Kind& kind, Kind objectKind, Ref<T>& object) {
    const bool isObject = node.IsReference() || node.AsText().find('/') != std::string::npos;
    kind = isObject ? objectKind : reader.Read<Kind>(node);
    if (isObject) reader.Read(object, node);
}

}  // namespace Tessarin::Variables
