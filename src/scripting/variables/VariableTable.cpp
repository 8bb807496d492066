/*
 * Turns the live variables into a saved record and puts such a record back over them. Loading
 * starts from the saved entries, so a live variable that the record lacks keeps its current value.
 */
#include "scripting/variables/VariableTable.h"

namespace Tessarin::Variables {

AnyRecord VariableTable::Save() const {
    DatabaseVariables::Container container;
    for (const auto& [name, variable] : variables) {
        if (variable.CanSave() && variable.save) container.variables.push_back(variable);
    }
    return AnyRecord::Of(std::move(container));
}

void VariableTable::Load(const AnyRecord& record, const std::function<void(const std::string&)>& changed) {
    for (const Variable& saved : SavedIn(record)) {
        Variable* live = Find(saved.name);
        // With none on both sides there is nothing to restore, so changed is not called.
        if (!live || !live->CanSave() || !live->save || (live->Get().IsNone() && saved.Get().IsNone()))
            continue;
        if (saved.type != live->type) {
            Log::Warning("The saved variable \"{}\" is not a {}, and is passed over", saved.name,
                         EnumName(live->type));
            continue;
        }
        *live = saved;
        // Called after the assignment, so the callback finds the new value in the table.
        changed(saved.name);
    }
}

std::vector<Variable> VariableTable::SavedIn(const AnyRecord& record) {
    const auto container = Value(record).As<std::shared_ptr<DatabaseVariables::Container>>();
    return container ? container->variables : std::vector<Variable>();
}

}  // namespace Tessarin::Variables
