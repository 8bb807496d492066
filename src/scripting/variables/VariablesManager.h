#pragma once

#include "scripting/variables/ListVariables.h"
#include "scripting/variables/VariablesEvents.h"

namespace Tessarin::Variables {

/// Reads and writes variables by name. An unknown name reads as none, and writing it does nothing. Writing
/// raises the change event, and never touches storage.
namespace VariablesManager {

VariablesEvents& Events();

/// Returns every variable to its defined value.
void Reset();

Value GetGlobal(const std::string& name);
Variable::DataType GetGlobalType(const std::string& name);
void SetGlobal(const std::string& name, const Value& value);
bool ExistsGlobal(const std::string& name);

Value GetLocal(Ref<SceneObject> object, const std::string& name, bool inChildren = false);
Variable::DataType GetLocalType(Ref<SceneObject> object, const std::string& name, bool inChildren = false);
void SetLocal(Ref<SceneObject> object, const std::string& name, const Value& value, bool inChildren = false);
bool ExistsLocal(Ref<SceneObject> object, const std::string& name, bool inChildren = false);

/// A list, or an object that stands for its first list. Operations on a missing one do nothing.
struct ListHolder {
    ListHolder(Ref<ListVariables> list) : list(list) {}
    ListHolder(Ref<SceneObject> object) : list(object ? object->Get<ListVariables>() : nullptr) {}

    Ref<ListVariables> list;
};

Variable* GetListItem(ListHolder holder, ListVariables::Position position, int index = 0);
void ListPush(ListHolder holder, int index, const Value& value);
void ListPush(ListHolder holder, ListVariables::Position position, const Value& value);
void ListRemove(ListHolder holder, int index);
void ListRemove(ListHolder holder, ListVariables::Position position);
void ListClear(ListHolder holder);

}  // namespace VariablesManager

}  // namespace Tessarin::Variables
