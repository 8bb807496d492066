/*
 * Registers the interface's component types, and `Font`, under their names. Where a second
 * template argument is given it is the base type, and each such base is added earlier in the list
 * than the types built on it. Some headers arrive through others, such as `Button.h` and `Text.h`
 * through `Dropdown.h`.
 */
#include "platform/content/TypeRegistry.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/Interface.h"
#include "platform/interface/controls/Dropdown.h"
#include "platform/interface/controls/FloatingStick.h"
#include "platform/interface/controls/InputField.h"
#include "platform/interface/controls/ScrollView.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/controls/Toggle.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/interface/events/InputModule.h"
#include "platform/interface/events/SwipeDetector.h"
#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/RadialFill.h"
#include "platform/interface/layout/LayoutGroup.h"

void RegisterInterface(TypeRegistry& types) {
    types.Add<RectTransform>("RectTransform");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasScaler>("CanvasScaler");
    types.Add<CanvasGroup>("CanvasGroup");

    // `Graphic` comes first because images, texts and radial fills name it as their base.
    types.Add<Graphic>("Graphic");
    types.Add<Image, Graphic>("Image");
    types.Add<Text, Graphic>("Text");
    types.Add<RadialFill, Graphic>("RadialFill");
    types.Add<Font>("Font");
    types.Add<Shadow>("Shadow");
    types.Add<Shine>("Shine");
    types.Add<RectMask>("RectMask");

    types.Add<LayoutElement>("LayoutElement");
    types.Add<LayoutGroup>("LayoutGroup");
    // A chain of three: the horizontal and vertical layouts build on `LineLayout`, which builds on
    // `LayoutGroup`, while the grid builds on `LayoutGroup` directly.
    types.Add<LineLayout, LayoutGroup>("LineLayout");
    types.Add<HorizontalLayout, LineLayout>("HorizontalLayout");
    types.Add<VerticalLayout, LineLayout>("VerticalLayout");
    types.Add<GridLayout, LayoutGroup>("GridLayout");

    types.Add<EventSystem>("EventSystem");
    types.Add<InputModule>("InputModule");
    types.Add<PointerEvents>("PointerEvents");
    types.Add<SwipeDetector>("SwipeDetector");

    // `Button`, `Toggle` and `Dropdown` go through `Pressable`; `Slider` and `InputField` build on
    // `Selectable` directly. A new control belongs below the base it names.
    types.Add<Selectable>("Selectable");
    types.Add<Pressable, Selectable>("Pressable");
    types.Add<Button, Pressable>("Button");
    types.Add<Toggle, Pressable>("Toggle");
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<Dropdown, Pressable>("Dropdown");
    types.Add<Slider, Selectable>("Slider");
    types.Add<InputField, Selectable>("InputField");
    types.Add<ScrollView>("ScrollView");
    types.Add<FloatingStick>("FloatingStick");
}
