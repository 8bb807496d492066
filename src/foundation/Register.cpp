/*
 * Adds the foundation's component types to a registry, each under the name by which content refers
 * to it. RegisterFoundation is the way in and runs one helper per group. Types that have a header
 * are added here directly, while the families declared in Families.h add their own, as their
 * classes are private to their source files.
 */
#include "foundation/Register.h"

#include "foundation/Families.h"
#include "foundation/behaviours/EventOnClickBehavior.h"
#include "foundation/behaviours/SharedFloatingStick.h"
#include "foundation/cameras/SoloVirtualCameraController.h"
#include "foundation/events/EventManager.h"
#include "foundation/kit/ActionScheduler.h"
#include "foundation/kit/ObjectPooler.h"
#include "foundation/kit/PersistAcrossScenes.h"
#include "foundation/kit/ResourceSpawner.h"
#include "foundation/kit/SpawnableRef.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedElement.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/session/SessionManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/states/UIStateManager.h"
#include "foundation/theme/ColorManager.h"
#include "foundation/theme/FontManager.h"
#include "foundation/theme/ShaderPropertiesDatabase.h"

namespace {

void RegisterKit(TypeRegistry& types) {
    // The string is the type's name without its namespace, so two types from different namespaces
    // need different names here. Content holds the string, so renaming a class must leave it
    // alone.
    types.Add<ActionScheduler>("ActionScheduler");
    types.Add<Wendrel::ObjectPooler>("ObjectPooler");
    types.Add<Wendrel::PersistAcrossScenes>("PersistAcrossScenes");
    types.Add<Wendrel::ResourceSpawner>("ResourceSpawner");
    types.Add<Utils::SpawnableRef>("SpawnableRef");
}

void RegisterManagers(TypeRegistry& types) {
    types.Add<EventManager>("EventManager");
    types.Add<UIStateManager>("UIStateManager");
    // The second type argument is the base class under which the component can also be found.
    types.Add<UIStateAllClosed, UIStateBase>("UIStateAllClosed");
    types.Add<UIStatePopUpOpen, UIStateBase>("UIStatePopUpOpen");
    types.Add<SessionManager>("SessionManager");
    types.Add<LoadScene>("LoadScene");
    types.Add<UnLoadScene, LoadScene>("UnLoadScene");
    // The string repeats the spelling of the class, and content has to use the same one.
    types.Add<Wendrel::WdrSoundManger>("WdrSoundManger");
    types.Add<SoundManager, Wendrel::WdrSoundManger>("SoundManager");
}

void RegisterLocalization(TypeRegistry& types) {
    types.Add<LocalizationData>("LocalizationData");
    types.Add<UI::LocalizationManager>("LocalizationManager");
    types.Add<UI::LocalizedElement>("LocalizedElement");
    // Comes after LocalizedElement, its base. The other types whose base is registered in this
    // file follow theirs too.
    types.Add<UI::LocalizedElementFormat, UI::LocalizedElement>("LocalizedElementFormat");
    RegisterLanguagePickers(types);
}

void RegisterTheme(TypeRegistry& types) {
    types.Add<FontManager>("FontManager");
    types.Add<ColorManager>("ColorManager");
    types.Add<ShaderPropertiesDatabase>("ShaderPropertiesDatabase");
}

void RegisterBehaviours(TypeRegistry& types) {
    types.Add<Ferrowick::tools::SharedFloatingStick, FloatingStick>("SharedFloatingStick");
    types.Add<EventOnClickBehavior>("EventOnClickBehavior");
    RegisterLifetimeBehaviours(types);
    RegisterMotionBehaviours(types);
    RegisterDiagnosticBehaviours(types);
}

}  // namespace

void RegisterFoundation(TypeRegistry& types) {
    RegisterKit(types);
    RegisterManagers(types);
    RegisterLocalization(types);
    RegisterTheme(types);
    RegisterBehaviours(types);
    types.Add<SoloVirtualCameraController>("SoloVirtualCameraController");
}
