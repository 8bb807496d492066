/*
 * Adds the scripting types to a registry, each under a text name and, where one is given, with its
 * base type. RegisterScripting calls one function per area, and the order keeps a base ahead of
 * the types that name it, even where the two stand in different areas. The save manager and the
 * global variables manager are also given hooks that wake them before the first scene. A new type
 * belongs in the function of its area, below its base.
 */
#include "scripting/Register.h"

#include "platform/content/TypeRegistry.h"
#include "scripting/audio/AudioManager.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/Register.h"
#include "scripting/lists/IActionNearest.h"
#include "scripting/lists/IActionVariablesAssign.h"
#include "scripting/localization/LocalizationManager.h"
#include "scripting/localization/TextLocalized.h"
#include "scripting/messages/SimpleMessageManager.h"
#include "scripting/saves/DataProviderDefault.h"
#include "scripting/saves/Remember.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/services/EventDispatchManager.h"
#include "scripting/services/PoolManager.h"
#include "scripting/services/TimeManager.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/transitions/TransitionAsync.h"
#include "scripting/transitions/TransitionsManager.h"
#include "scripting/triggers/Trigger.h"
#include "scripting/variables/GlobalVariablesManager.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

using namespace Tessarin;

namespace {

// The text is written out apart from the class, so renaming a class in the code does not by itself
// change the name it is registered under.
void RegisterLists(TypeRegistry& types) {
    types.Add<IAction>("IAction");
    // The second type argument is the base, here the IAction added just above. A type without one
    // is added with no base named.
    types.Add<IActionNearest, IAction>("IActionNearest");
    types.Add<IActionVariablesAssign, IAction>("IActionVariablesAssign");
    types.Add<IActionsList>("IActionsList");
    types.Add<Actions>("Actions");
    types.Add<RoutineHost>("RoutineHost");
    types.Add<ICondition>("ICondition");
    types.Add<IConditionsList>("IConditionsList");
    types.Add<Clause>("Clause");
    types.Add<Conditions>("Conditions");
    types.Add<Trigger>("Trigger");
    types.Add<Igniter>("Igniter");
    types.Add<IgniterStart, Igniter>("IgniterStart");
}

void RegisterSaves(TypeRegistry& types) {
    types.Add<IDataProvider>("IDataProvider");
    types.Add<DataProviderDefault, IDataProvider>("DataProviderDefault");
    types.Add<SaveLoadManager>("SaveLoadManager");
    types.Add<GlobalID>("GlobalID");
    types.Add<UniqueInstanceID>("UniqueInstanceID");
    types.Add<RememberTransform, GlobalID>("RememberTransform");
    types.Add<RememberActive, GlobalID>("RememberActive");
    // Instance() is called when the hook runs, so the manager is not reached from here while types
    // are still being added.
    types.BeforeFirstScene([] { SaveLoadManager::Instance()->WakeUp(); });
}

void RegisterVariables(TypeRegistry& types) {
    types.Add<Variable>("Variable");
    types.Add<VariableStr>("VariableStr");
    types.Add<VariableNum>("VariableNum");
    types.Add<VariableBol>("VariableBol");
    types.Add<VariableCol>("VariableCol");
    types.Add<VariableVc2>("VariableVc2");
    types.Add<VariableVc3>("VariableVc3");
    types.Add<VariableTxt>("VariableTxt");
    types.Add<VariableSpr>("VariableSpr");
    types.Add<VariableObj>("VariableObj");
    types.Add<AssetVariable>("AssetVariable");
    types.Add<ComponentVariable>("ComponentVariable");
    types.Add<GlobalVariables>("GlobalVariables");
    types.Add<GlobalTags>("GlobalTags");
    types.Add<HexColor>("HexColor");
    types.Add<DatabaseVariables>("DatabaseVariables");
    types.Add<GlobalVariablesManager>("GlobalVariablesManager");
    // The end of a chain over two functions: GlobalID comes from RegisterSaves, LocalVariables
    // builds on it, and ListVariables builds on LocalVariables.
    types.Add<LocalVariables, GlobalID>("LocalVariables");
    types.Add<ListVariables, LocalVariables>("ListVariables");
    types.Add<VariableProperty>("VariableProperty");
    types.Add<NumberProperty>("NumberProperty");
    types.Add<BoolProperty>("BoolProperty");
    types.Add<ColorProperty>("ColorProperty");
    types.Add<StringProperty>("StringProperty");
    types.Add<SpriteProperty>("SpriteProperty");
    types.Add<Texture2DProperty>("Texture2DProperty");
    types.Add<Vector2Property>("Vector2Property");
    types.Add<Vector3Property>("Vector3Property");
    types.Add<SceneObjectProperty>("SceneObjectProperty");
    types.Add<TargetSceneObject>("TargetSceneObject");
    types.Add<TargetPosition>("TargetPosition");
    types.Add<TargetDirection>("TargetDirection");
    // Delayed as in RegisterSaves. That function is called earlier, so the save manager's hook is
    // handed over before this one.
    types.BeforeFirstScene([] { GlobalVariablesManager::Instance()->WakeUp(); });
}

// The using directive holds for this function alone, which keeps the names of Localization out of
// the others.
void RegisterLocalization(TypeRegistry& types) {
    using namespace Localization;
    types.Add<LocString>("LocString");
    types.Add<DatabaseLocalization>("DatabaseLocalization");
    types.Add<LocalizationManager>("LocalizationManager");
    // Text is not added by the functions in this namespace. StyledTextLocalized names
    // TextLocalized in turn, so these two lines keep their order.
    types.Add<TextLocalized, Text>("TextLocalized");
    types.Add<StyledTextLocalized, TextLocalized>("StyledTextLocalized");
}

// The registered names carry no namespace, so a new type needs a name that no other area uses,
// even if its namespace would keep the classes apart.
void RegisterTransitions(TypeRegistry& types) {
    using namespace Transitions;
    types.Add<TransitionsManager>("TransitionsManager");
    types.Add<TransitionAsyncBase>("TransitionAsyncBase");
    types.Add<TransitionAsyncLoading, TransitionAsyncBase>("TransitionAsyncLoading");
}

// None of these types names a base, so no line here leans on one before it.
void RegisterManagers(TypeRegistry& types) {
    types.Add<DatabaseGeneral>("DatabaseGeneral");
    types.Add<DatabaseFeedback>("DatabaseFeedback");
    types.Add<DatabaseQuickstart>("DatabaseQuickstart");
    types.Add<HookPlayer>("HookPlayer");
    types.Add<HookCamera>("HookCamera");
    types.Add<EventDispatchManager>("EventDispatchManager");
    types.Add<AudioManager>("AudioManager");
    // Qualified in the code, but registered without its namespace like the rest.
    types.Add<Messages::SimpleMessageManager>("SimpleMessageManager");
    types.Add<TimeManager>("TimeManager");
    types.Add<PoolManager>("PoolManager");
    types.Add<PoolObject>("PoolObject");
}

}  // namespace

void RegisterScripting(TypeRegistry& types) {
    RegisterLists(types);
    RegisterScriptedInterface(types);
    // Stays ahead of RegisterVariables, whose LocalVariables names the GlobalID added here as its
    // base.
    RegisterSaves(types);
    RegisterVariables(types);
    RegisterLocalization(types);
    RegisterTransitions(types);
    RegisterManagers(types);
}
