#pragma once

#include "scripting/core/Singleton.h"
#include "scripting/saves/IGameSave.h"
#include "scripting/variables/VariableTable.h"

namespace Tessarin::Variables {

/// Holds the run's copies of the global variables.
class GlobalVariablesManager final : public Singleton<GlobalVariablesManager>, public IGameSave {
public:
    /// Null if there is none; to use at once and never to store.
    Variable* Get(std::string_view name) { return Table().Find(name); }
    std::vector<std::string> GetNames() { return Table().Names(); }

    std::string GetUniqueName() const override { return "variables:global"; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override { return Table().Save(); }
    void ResetData() override { RequireInit(true); }
    void OnLoad(const AnyRecord& record) override;

private:
    void OnCreate() override { RequireInit(false); }
    void RequireInit(bool force);
    VariableTable& Table();

    VariableTable variables;
    bool igamesaveInitialized = false;
};

namespace GlobalVariablesUtilities {

Variable* Get(std::string_view name);

}  // namespace GlobalVariablesUtilities

}  // namespace Tessarin::Variables
