/*
 * Gives an object its own named variables, copied from the definitions in `references`. They are
 * built on first use or at the start, whichever comes first, and the component then joins the save
 * system until it is destroyed. The utilities at the end find a variable by name across an
 * object's components, and follow paths through variables that hold objects.
 */
#include "scripting/variables/LocalVariables.h"

#include "platform/text/Strings.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"

namespace Tessarin::Variables {

PerRun<std::map<std::string, Ref<LocalVariables>>> LocalVariables::REGISTER;

void LocalVariables::Describe(Type<LocalVariables>& type) {
    type.Field("references", &LocalVariables::references);
    type.Operation("Get", [](LocalVariables& locals, const std::string& name) {
        return VariablesManager::GetLocal(locals.Owner(), name);
    });
}

// Building here lets others read a variable before this component has started.
Variable* LocalVariables::Get(std::string_view name) {
    RequireInit();
    return variables.Find(name);
}

void LocalVariables::Initialize(bool force) {
    // `emplace` keeps an existing entry, so of two components with the same `gid` the first stays
    // registered.
    REGISTER->emplace(gid, this);
    RequireInit(force);
}

const TypeInfo& LocalVariables::GetSaveDataType() const {
    return TypeOf<DatabaseVariables::Container>();
}

AnyRecord LocalVariables::GetSaveData() {
    return variables.Save();
}

void LocalVariables::OnLoad(const AnyRecord& record) {
    // The definitions must be in place first; a build after the load would wipe the saved values.
    RequireInit();
    variables.Load(record,
                   [&](const std::string& name) { VariablesManager::Events().OnChangeLocal(Owner(), name); });
}

void LocalVariables::WhenStarted() {
    started = true;
    // Not forced, so values set before the start are kept.
    Initialize();
    SaveLoadManager::Join(this);
}

void LocalVariables::WhenDestroyed() {
    OnDestroyGID();
    // The entry may belong to another component with the same `gid`, and is then left in place.
    if (const auto entry = REGISTER->find(gid); entry != REGISTER->end() && entry->second == this)
        REGISTER->erase(entry);
    // One that never started never got its saved values, and must not replace them with its defaults.
    if (started) SaveLoadManager::Leave(this);
}

void LocalVariables::RequireInit(bool force) {
    // The exchange comes first in the test so that a forced build sets the flag too. `Build` is
    // virtual, and a list fills its own items there.
    if (!std::exchange(initalized, true) || force) Build();
}

void LocalVariables::Build() {
    variables.Clear();
    for (const Ref<ComponentVariable> definition : references) {
        // Cloned so that changes in play do not reach the definition.
        if (definition) variables.Define(definition->variable.Clone());
    }
}

namespace LocalVariablesUtilities {

Variable* Get(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    if (name.empty()) return nullptr;
    // For `weapon/damage`, `weapon` is looked up on the target, and `damage` on the object which
    // that variable holds. A step whose name is not found ends the search with null.
    const auto steps = Split(name, '/');
    Variable* reached = GetSingle(target, steps[0], inChildren);
    for (size_t i = 1; reached && i < steps.size(); ++i) {
        const Ref<SceneObject> held = reached->Get().TryAs<Ref<SceneObject>>().value_or(nullptr);
        if (held) reached = GetSingle(held, steps[i], inChildren);
    }
    return reached;
}

// The first component that has the name wins, in the order in which `GatherLocals` gives them.
Variable* GetSingle(Ref<SceneObject> target, std::string_view name, bool inChildren) {
    for (const Ref<LocalVariables> locals : GatherLocals(target, inChildren)) {
        if (Variable* found = locals->Get(name)) return found;
    }
    return nullptr;
}

std::vector<Ref<LocalVariables>> GatherLocals(Ref<SceneObject> target, bool inChildren) {
    if (!target) return {};
    return inChildren ? target->GetAllInChildren<LocalVariables>() : target->GetAll<LocalVariables>();
}

}  // namespace LocalVariablesUtilities

}  // namespace Tessarin::Variables
