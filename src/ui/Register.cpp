/*
 * Makes the UI component types known to the registry under their bare class names, so classes from
 * Plexmoor::UI and global ones such as WindowPopup look alike there. Types whose headers are
 * included here are added one by one. The remaining groups add themselves through the functions of
 * Families.h.
 */
#include "ui/Register.h"

#include "platform/content/TypeRegistry.h"
#include "ui/Families.h"
#include "ui/bubbles/WindowCircularBars.h"
#include "ui/popup/WindowPopup.h"
#include "ui/widgets/ButtonsSoundController.h"
#include "ui/widgets/TimedEnable.h"
#include "ui/widgets/ToggleWithLock.h"
#include "ui/widgets/UIAtlasController.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowMessage.h"

void RegisterUI(TypeRegistry& types) {
    using namespace Plexmoor::UI;
    types.Add<WindowBase>("WindowBase");
    types.Add<WindowBaseAnimated>("WindowBaseAnimated");
    types.Add<WindowManager>("WindowManager");
    types.Add<WindowMessage>("WindowMessage");
    types.Add<WindowPopup>("WindowPopup");
    types.Add<WindowCircularBars>("WindowCircularBars");
    types.Add<UI_BarController>("UI_BarController");
    types.Add<UI_CircleController>("UI_CircleController");
    types.Add<ButtonsSoundController>("ButtonsSoundController");
    types.Add<TimedEnable>("TimedEnable");
    types.Add<ToggleWithLock>("ToggleWithLock");
    types.Add<UIAtlasController>("UIAtlasController");
    // These groups need no header of their own here, since no type of theirs is named.
    RegisterWindowButtons(types);
    RegisterTimingWidgets(types);
    RegisterHelperWidgets(types);
    RegisterCoinFlight(types);
}
