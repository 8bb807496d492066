#include "platform/Register.h"

#include "platform/audio/Register.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/Register.h"

void RegisterPlatform(TypeRegistry& types) {
    types.Add<SceneObject>("SceneObject");
    RegisterAudio(types);
    RegisterRender(types);
}
