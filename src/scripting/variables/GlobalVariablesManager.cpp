/*
 * Fills the run's table of global variables from the settings asset on first use, then joins the
 * save system. A reset builds the table again from the definitions without joining a second time.
 */
#include "scripting/variables/GlobalVariablesManager.h"

#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Variables {

const TypeInfo& GlobalVariablesManager::GetSaveDataType() const {
    return TypeOf<DatabaseVariables::Container>();
}

void GlobalVariablesManager::OnLoad(const AnyRecord& record) {
    Table().Load(record, [](const std::string& name) { VariablesManager::Events().OnChangeGlobal(name); });
}

void GlobalVariablesManager::RequireInit(bool force) {
    if (igamesaveInitialized && !force) return;
    variables.Clear();
    if (const Ref<GlobalVariables> defined = DatabaseVariables::Load()->GetGlobalVariables()) {
        for (const Ref<AssetVariable> definition : defined->references) {
            if (definition) variables.Define(definition->variable);
        }
    }
    // Last, since registering may load saved values into the table.
    if (!std::exchange(igamesaveInitialized, true)) SaveLoadManager::Join(this);
}

// Every access comes through here, so the table is defined before it is used. A load that happens
// while joining is no exception: the flag is already set by then, and the table is not cleared
// again.
VariableTable& GlobalVariablesManager::Table() {
    RequireInit(false);
    return variables;
}

Variable* GlobalVariablesUtilities::Get(std::string_view name) {
    const Ref<GlobalVariablesManager> manager = GlobalVariablesManager::Instance();
    return manager ? manager->Get(name) : nullptr;
}

}  // namespace Tessarin::Variables
