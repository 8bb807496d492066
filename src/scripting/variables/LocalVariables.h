#pragma once

#include <map>

#include "platform/core/PerRun.h"
#include "scripting/saves/GlobalID.h"
#include "scripting/saves/IGameSave.h"
#include "scripting/variables/VariableTable.h"

namespace Tessarin::Variables {

/// The variables of one object. Those with `save` set keep their values when the scene is loaded again.
class LocalVariables : public GlobalID, public IGameSave {
public:
    /// Every initialised component of the run, by its `gid`.
    static PerRun<std::map<std::string, Ref<LocalVariables>>> REGISTER;

    std::vector<Ref<ComponentVariable>> references;

    static void Describe(Type<LocalVariables>& type);

    /// Null if there is none; to use at once and never to store.
    Variable* Get(std::string_view name);
    void Initialize(bool force = false);

    std::string GetUniqueName() const override { return "variables:local:" + gid; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override { RequireInit(true); }
    void OnLoad(const AnyRecord& record) override;

    void WhenStarted() override;
    void WhenDestroyed() override;

protected:
    void RequireInit(bool force = false);
    /// Makes the live variables from their definitions.
    virtual void Build();

    bool started = false;

private:
    VariableTable variables;
    bool initalized = false;
};

namespace LocalVariablesUtilities {

/// `name` may be a path such as "player/health", through variables that hold objects.
Variable* Get(Ref<SceneObject> target, std::string_view name, bool inChildren);
Variable* GetSingle(Ref<SceneObject> target, std::string_view name, bool inChildren);
std::vector<Ref<LocalVariables>> GatherLocals(Ref<SceneObject> target, bool inChildren);

}  // namespace LocalVariablesUtilities

}  // namespace Tessarin::Variables
