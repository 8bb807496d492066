/*
 * Turns a reference to a variable, as written in content, into reads and writes. The helpers store
 * only a name or a position and a way to find the holder, which they work out anew from the
 * invoker at each call. Global and local helpers then go through `VariablesManager`, while list
 * helpers find a `ListVariables` first. `VariableAccessors` keeps one helper for each scope, fills
 * the one that a node describes and returns the scope, by which `Accessor` finds it again.
 */
#include "scripting/variables/Accessors.h"

#include "scripting/core/Hooks.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Variables {

namespace {

// Serves both local and list helpers, since each has its own `Target` with a `SceneObject` kind.
template <class Helper>
void ReadHolder(Helper& helper, const Node& node, Reader& reader) {
    ReadObjectOrKind(node, reader, helper.targetType, Helper::Target::SceneObject, helper.targetObject);
}

template <class Hook>
Ref<ListVariables> ListOf() {
    return Hook::Instance() ? Hook::Instance()->template Get<ListVariables>() : nullptr;
}

}  // namespace

void BaseHelperVariable::Describe(Type<BaseHelperVariable>& type) {
    type.Field("allowTypesMask", &BaseHelperVariable::allowTypesMask);
}

std::string BaseHelperVariable::ToStringValue(Ref<SceneObject> invoker) const {
    // Read once and kept, so that the test and the text are about the same value.
    const Value value = Get(invoker);
    return value.IsNone() ? "null" : value.ToString();
}

void HelperGlobalVariable::Describe(Type<HelperGlobalVariable>& type) {
    type.Base<BaseHelperVariable>().Field("name", &HelperGlobalVariable::name);
    type.ShortForm([](HelperGlobalVariable& helper, const Node& node, Reader&) {
        // A bare name is enough for a global variable, as it needs no holder. Any other node is
        // left to the fields.
        if (node.IsScalar()) helper.name = node.text;
        return node.IsScalar();
    });
}

Value HelperGlobalVariable::Get(Ref<SceneObject>) const {
    return VariablesManager::GetGlobal(name);
}

void HelperGlobalVariable::Set(const Value& value, Ref<SceneObject>) const {
    VariablesManager::SetGlobal(name, value);
}

Variable::DataType HelperGlobalVariable::GetDataType(Ref<SceneObject>) const {
    return VariablesManager::GetGlobalType(name);
}

void HelperLocalVariable::Describe(Type<HelperLocalVariable>& type) {
    using H = HelperLocalVariable;
    type.Base<BaseHelperVariable>().Field("name", &H::name);
    type.Field("targetType", &H::targetType).Field("targetObject", &H::targetObject);
}

// `SceneObject` and `SceneObjectPath` both end at `targetObject`. The result is null when the
// chosen one is missing.
Ref<SceneObject> HelperLocalVariable::GetSceneObject(Ref<SceneObject> invoker) const {
    if (targetType == Target::Player) return HookPlayer::Marked();
    return targetType == Target::Invoker ? invoker : targetObject;
}

Value HelperLocalVariable::Get(Ref<SceneObject> invoker) const {
    // The final `true` extends the search to children. `Set` and `GetDataType` must pass the same,
    // or they could settle on a different variable from the one read here.
    return VariablesManager::GetLocal(GetSceneObject(invoker), name, true);
}

void HelperLocalVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    VariablesManager::SetLocal(GetSceneObject(invoker), name, value, true);
}

Variable::DataType HelperLocalVariable::GetDataType(Ref<SceneObject> invoker) const {
    return VariablesManager::GetLocalType(GetSceneObject(invoker), name, true);
}

void HelperListVariable::Describe(Type<HelperListVariable>& type) {
    type.Field("targetType", &HelperListVariable::targetType)
        .Field("targetObject", &HelperListVariable::targetObject);
    type.ShortForm([](HelperListVariable& helper, const Node& node, Reader& reader) {
        if (node.IsScalar()) ReadHolder(helper, node, reader);
        return node.IsScalar();
    });
}

// For the player and the camera the list must be on the hook's own object. The other two kinds
// leave the search to `ListHolder`.
Ref<ListVariables> HelperListVariable::GetListVariables(Ref<SceneObject> invoker) const {
    if (targetType == Target::Player) return ListOf<HookPlayer>();
    if (targetType == Target::Camera) return ListOf<HookCamera>();
    return VariablesManager::ListHolder(targetType == Target::Invoker ? invoker : targetObject).list;
}

// Goes by the list that was found, so an object without one gives null rather than itself.
Ref<SceneObject> HelperListVariable::GetSceneObject(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    return list ? list->Owner() : nullptr;
}

// This is the type declared for the list, so an empty list has one too. `Null` means that there is
// no list.
Variable::DataType HelperListVariable::GetDataType(Ref<SceneObject> invoker) const {
    const Ref<ListVariables> list = GetListVariables(invoker);
    return list ? list->type : Variable::DataType::Null;
}

std::string HelperListVariable::ToString() const {
    if (targetType != Target::SceneObject) return EnumName(targetType);
    return targetObject ? targetObject->name : "(null)";
}

void HelperGetListVariable::Describe(Type<HelperGetListVariable>& type) {
    type.Base<HelperListVariable>()
        .Field("select", &HelperGetListVariable::select)
        .Field("index", &HelperGetListVariable::index);
}

Value HelperGetListVariable::Get(Ref<SceneObject> invoker) const {
    // The pointer is used at once, because an insertion or a removal can move the list's items in
    // memory.
    const Variable* item = VariablesManager::GetListItem(GetListVariables(invoker), select, index);
    return item ? item->Get() : Value();
}

void HelperGetListVariable::Set(const Value& value, Ref<SceneObject> invoker) const {
    // With `First`, the value becomes item 0 and the old first item becomes item 1. Without a list
    // nothing happens.
    if (const Ref<ListVariables> list = GetListVariables(invoker)) list->Push(value, select, index);
}

Variable::DataType HelperGetListVariable::GetDataType(Ref<SceneObject> invoker) const {
    // The qualified name is needed: a plain call would come back to this override without end. The
    // answer is the same for every position, even one outside the list.
    return HelperListVariable::GetDataType(invoker);
}

std::string HelperGetListVariable::ToString() const {
    return fmt::format("list[{0}]", EnumName(select));
}

void VariableAccessors::Describe(Type<VariableAccessors>& type) {
    using A = VariableAccessors;
    type.Field("global", &A::global).Field("local", &A::local).Field("list", &A::list);
}

// The pointer is to a member, so it is valid only as long as this object is.
const BaseHelperVariable* VariableAccessors::Accessor(Variable::VarType scope) const {
    switch (scope) {
        case Variable::VarType::GlobalVariable: return &global;
        case Variable::VarType::LocalVariable: return &local;
        case Variable::VarType::ListVariable: return &list;
    }
    return nullptr;
}

std::optional<Variable::VarType> VariableAccessors::ReadVariable(const Node& node, Reader& reader) {
    // A key that is absent and one that holds a nested node both give null, so either way the next
    // form is tried.
    const auto scalar = [&](std::string_view key) {
        const Node* found = node.Find(key);
        return found && found->IsScalar() ? found : nullptr;
    };
    // Matches only when `global` stands alone; a second key makes the node fall through to the
    // forms below.
    if (const Node* name = scalar("global"); name && node.keys.size() == 1) {
        global.name = name->text;
        return Variable::VarType::GlobalVariable;
    }
    if (const Node* name = scalar("local")) {
        node.ExpectKeys("a local variable", {"local", "on"});
        local.name = name->text;
        // The field's default is `SceneObject` with no object, so `{local: hp}` would otherwise
        // have no holder. Set before `on` is read, so that `on` can replace it.
        local.targetType = HelperLocalVariable::Target::Invoker;
        if (const Node* holder = node.Find("on")) ReadHolder(local, *holder, reader);
        return Variable::VarType::LocalVariable;
    }
    if (const Node* holder = scalar("list")) {
        node.ExpectKeys("a list's item", {"list", "select", "index"});
        ReadHolder(list, *holder, reader);
        // An index alone implies `Index`, since the default `First` would ignore it: `{list:
        // Player, index: 2}` means item 2. `select` is read afterwards, so one that is written out
        // wins.
        if (node.Find("index")) list.select = ListVariables::Position::Index;
        reader.ReadKey(list.select, node, "select");
        reader.ReadKey(list.index, node, "index");
        return Variable::VarType::ListVariable;
    }
    // Nothing has been changed in the accessors by this point, so the caller can try the node as
    // something else.
    return std::nullopt;
}

}  // namespace Tessarin::Variables
