#include "foundation/Register.h"

#include "foundation/kit/ActionScheduler.h"
#include "foundation/kit/ObjectPooler.h"
#include "foundation/kit/PersistAcrossScenes.h"
#include "foundation/kit/ResourceSpawner.h"
#include "foundation/kit/SpawnableRef.h"
#include "platform/content/TypeRegistry.h"

namespace {

void RegisterKit(TypeRegistry& types) {
    types.Add<ActionScheduler>("ActionScheduler");
    types.Add<Wendrel::ObjectPooler>("ObjectPooler");
    types.Add<Wendrel::PersistAcrossScenes>("PersistAcrossScenes");
    types.Add<Wendrel::ResourceSpawner>("ResourceSpawner");
    types.Add<Utils::SpawnableRef>("SpawnableRef");
}

}  // namespace

void RegisterFoundation(TypeRegistry& types) {
    RegisterKit(types);
}
