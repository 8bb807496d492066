#pragma once

#include <functional>

#include "scripting/variables/Definitions.h"

namespace Tessarin::Variables {

/// The live variables of the global scope or of one component, in the order of their definitions.
class VariableTable {
public:
    /// The first definition of a name wins.
    void Define(const Variable& variable) { variables.TryAdd(variable.name, variable); }
    void Clear() { variables.clear(); }

    Variable* Find(std::string_view name) { return variables.Find(name); }
    std::vector<std::string> Names() const { return variables.Keys(); }

    AnyRecord Save() const;
    /// Tells `changed` of each variable that it replaces, even with an equal value.
    void Load(const AnyRecord& record, const std::function<void(const std::string& name)>& changed);

    /// Raises `InvalidCast` for a record of another type.
    static std::vector<Variable> SavedIn(const AnyRecord& record);

private:
    OrderedMap<std::string, Variable> variables;
};

}  // namespace Tessarin::Variables
