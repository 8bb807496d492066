#include "platform/Register.h"

#include "platform/audio/Register.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/Texture2D.h"

void RegisterPlatform(TypeRegistry& types) {
    types.Add<SceneObject>("SceneObject");
    RegisterAudio(types);
    types.Add<Texture2D>("Texture2D");
    types.Add<Sprite, Texture2D>("Sprite");
}
