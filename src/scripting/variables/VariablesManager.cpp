/*
 * Looks a variable up by name in its scope, then reads it, or updates it and announces the write.
 * The lookups yield null for an unknown name, which ValueOf, DataTypeOf and the setters absorb.
 * List operations go to the list itself and raise no event here.
 */
#include "scripting/variables/VariablesManager.h"

#include "scripting/variables/GlobalVariablesManager.h"

namespace Tessarin::Variables::VariablesManager {

namespace {

PerRun<VariablesEvents> events;

Value ValueOf(const Variable* variable) {
    return variable ? variable->Get() : Value();
}

// A missing variable and one of type Null give the same answer; the Exists functions tell them
// apart.
Variable::DataType DataTypeOf(const Variable* variable) {
    return variable ? variable->type : Variable::DataType::Null;
}

}  // namespace

VariablesEvents& Events() {
    return *events;
}

void Reset() {
    GlobalVariablesManager::Instance()->ResetData();
    // Walks the live map, so a ResetData that erased its own entry would break the loop.
    for (const auto& [gid, locals] : *LocalVariables::REGISTER) {
        if (locals) locals->ResetData();
    }
}

Value GetGlobal(const std::string& name) {
    return ValueOf(GlobalVariablesUtilities::Get(name));
}

Variable::DataType GetGlobalType(const std::string& name) {
    return DataTypeOf(GlobalVariablesUtilities::Get(name));
}

void SetGlobal(const std::string& name, const Value& value) {
    Variable* variable = GlobalVariablesUtilities::Get(name);
    if (!variable) return;
    // Updated before the event, so listeners read the new value. If Update raises InvalidCast, no
    // event goes out.
    variable->Update(value);
    events->OnChangeGlobal(name);
}

bool ExistsGlobal(const std::string& name) {
    return GlobalVariablesUtilities::Get(name) != nullptr;
}

Value GetLocal(Ref<SceneObject> object, const std::string& name, bool inChildren) {
    return ValueOf(LocalVariablesUtilities::Get(object, name, inChildren));
}

Variable::DataType GetLocalType(Ref<SceneObject> object, const std::string& name, bool inChildren) {
    return DataTypeOf(LocalVariablesUtilities::Get(object, name, inChildren));
}

void SetLocal(Ref<SceneObject> object, const std::string& name, const Value& value, bool inChildren) {
    Variable* variable = LocalVariablesUtilities::Get(object, name, inChildren);
    if (!variable) return;
    variable->Update(value);
    // The event carries the object and name as the caller gave them, so a listener is found under
    // that same pair.
    events->OnChangeLocal(object, name);
}

bool ExistsLocal(Ref<SceneObject> object, const std::string& name, bool inChildren) {
    return LocalVariablesUtilities::Get(object, name, inChildren) != nullptr;
}

Variable* GetListItem(ListHolder holder, ListVariables::Position position, int index) {
    return holder.list ? holder.list->Get(position, index) : nullptr;
}

void ListPush(ListHolder holder, int index, const Value& value) {
    if (holder.list) holder.list->Push(value, index);
}

void ListPush(ListHolder holder, ListVariables::Position position, const Value& value) {
    if (holder.list) holder.list->Push(value, position);
}

void ListRemove(ListHolder holder, int index) {
    if (holder.list) holder.list->Remove(index);
}

void ListRemove(ListHolder holder, ListVariables::Position position) {
    if (holder.list) holder.list->Remove(position);
}

void ListClear(ListHolder holder) {
    if (!holder.list) return;
    // Goes from the end so that a removal does not shift the positions still to come: three items
    // go as 2, 1, 0. Going upwards, the item at 1 would move to 0 and be missed.
    for (int index = holder.list->Count() - 1; index >= 0; --index) holder.list->Remove(index);
}

}  // namespace Tessarin::Variables::VariablesManager
