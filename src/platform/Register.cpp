/*
 * Registers the platform's types with the registry it is given. `SceneObject` and `ParticleEffect`
 * are added here directly, while the other areas add theirs through a function of their own, so a
 * new type in one of those areas goes into that area's function.
 */
#include "platform/Register.h"

#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/cameras/Register.h"
#include "platform/content/TypeRegistry.h"
#include "platform/interface/Interface.h"
#include "platform/navigation/Register.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/timeline/Register.h"
#include "platform/tween/Register.h"
#include "platform/vendors/VendorScreen.h"

void RegisterPlatform(TypeRegistry& types) {
    types.Add<SceneObject>("SceneObject");
    RegisterPhysics(types);
    RegisterNavigation(types);
    RegisterAudio(types);
    RegisterRender(types);
    RegisterTweens(types);
    RegisterAnimation(types);
    types.Add<ParticleEffect>("ParticleEffect");
    RegisterCameras(types);
    RegisterTimeline(types);
    RegisterVendors(types);
    RegisterInterface(types);
}
