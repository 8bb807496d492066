#include "platform/Register.h"

#include "platform/audio/Register.h"
#include "platform/content/TypeRegistry.h"
#include "platform/navigation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"

void RegisterPlatform(TypeRegistry& types) {
    types.Add<SceneObject>("SceneObject");
    RegisterPhysics(types);
    RegisterNavigation(types);
    RegisterAudio(types);
    RegisterRender(types);
}
