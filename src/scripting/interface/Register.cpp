/*
 * Enters the scripted interface components in the type registry, each under the name given as a
 * string. InputFieldVariable is entered together with InputField, the class it derives from.
 */
#include "scripting/interface/Register.h"

#include "platform/content/TypeRegistry.h"
#include "scripting/interface/ButtonActions.h"
#include "scripting/interface/CanvasRenderMode.h"
#include "scripting/interface/GameProfileUI.h"
#include "scripting/interface/InputFieldVariable.h"
#include "scripting/interface/TouchStick.h"

using namespace Tessarin;

void RegisterScriptedInterface(TypeRegistry& types) {
    // The header of this one comes in through InputFieldVariable.h.
    types.Add<EventSystemManager>("EventSystemManager");
    types.Add<SceneInputModule, InputModule>("SceneInputModule");
    types.Add<TouchStick>("TouchStick");
    types.Add<CanvasRenderMode>("CanvasRenderMode");
    types.Add<ButtonActions, Pressable>("ButtonActions");
    types.Add<InputFieldVariable, InputField>("InputFieldVariable");
    types.Add<GameProfileUI>("GameProfileUI");
}
