/*
 * Fires igniters from pointer events on their own object: entering, leaving, clicking and holding.
 * InterfaceIgniter wakes the event system at the start, and the leaves then react through the
 * pointer handler interfaces they inherit. Clicks and holds are written once with an abstract
 * Button(), and ForButton fills that in to make a separate type for each mouse button. Only the
 * hold igniter also works in each frame, because a timeout comes without a pointer event.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/interface/events/PointerEvent.h"
#include "scripting/interface/EventSystemManager.h"
#include "scripting/triggers/Igniter.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

/// Hears the event system's pointer on its object, which may be an interface element or have a collider.
class InterfaceIgniter : public Igniter {
public:
    // Final, so a leaf cannot replace it and lose the wake-up its pointer events depend on.
    void WhenStarted() final { EventSystemManager::Wakeup(); }
};

class IgniterOnMouseEnterUI final : public InterfaceIgniter, public PointerEnterHandler {
    void WhenPointerEnters(PointerEvent&) override { ExecuteTrigger(); }
};

class IgniterOnMouseExitUI final : public InterfaceIgniter, public PointerExitHandler {
    void WhenPointerExits(PointerEvent&) override { ExecuteTrigger(); }
};

class ClickIgniter : public InterfaceIgniter, public PointerClickHandler {
public:
    NESTED_ENUM(ClickType, SingleClick, DoubleClick);

    ClickType clickType = ClickType::SingleClick;

    static void Describe(Type<ClickIgniter>& type) {
        type.Base<Igniter>().Field("clickType", &ClickIgniter::clickType);
        type.Property("lastClickTime", &ClickIgniter::lastClickTime);
    }

    void WhenClicked(PointerEvent& pointer) override {
        // With DoubleClick, clicks at 10.0 and 10.3 fire on the second, since 0.3 is below 0.5.
        // Had the second come at 10.6, it would only be remembered as a new first click.
        constexpr double DoubleClickSeconds = 0.5;
        if (pointer.button != Button()) return;
        // A click that fires is not remembered, so a quick third one fires again.
        if (clickType == ClickType::SingleClick || Time::ExactNow() - lastClickTime < DoubleClickSeconds)
            return ExecuteTrigger();
        lastClickTime = Time::ExactNow();
    }

private:
    virtual PointerButton Button() const = 0;

    // Far enough in the past that the very first click cannot count as the second of a pair, even
    // at time 0.
    double lastClickTime = -100;
};

/// Fires once for each press that outlasts `holdTime` without leaving the object.
class HoldIgniter : public InterfaceIgniter,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerExitHandler {
public:
    NESTED_ENUM(ReleaseType, OnMouseUp, OnTimeout);

    float holdTime = 0.5f;
    ReleaseType execute = ReleaseType::OnMouseUp;

    static void Describe(Type<HoldIgniter>& type) {
        using I = HoldIgniter;
        type.Base<Igniter>().Field("holdTime", &I::holdTime).Field("execute", &I::execute);
        type.Property("downTime", &I::downTime).Property("isPressing", &I::isPressing);
    }

    void WhenPointerDown(PointerEvent& pointer) override {
        // Presses of other buttons are ignored: they neither start a hold nor restart the clock of
        // one under way.
        if (pointer.button != Button()) return;
        isPressing = true;
        downTime = Time::ExactNow();
    }

    // Leaving ends the press whatever the button. Coming back with the button still down does not
    // resume it; that takes a new press.
    void WhenPointerExits(PointerEvent&) override { isPressing = false; }

    void WhenPointerUp(PointerEvent& pointer) override {
        // The button is compared first, so releasing another one leaves the press alone. The
        // exchange ends the press even when it was too short to fire.
        if (pointer.button != Button() || !std::exchange(isPressing, false)) return;
        if (execute == ReleaseType::OnMouseUp && IsTimeUp()) ExecuteTrigger();
    }

    void EachFrame() override {
        if (execute != ReleaseType::OnTimeout || !isPressing || !IsTimeUp()) return;
        // A press that has begun is not enough: the button must also still be down in the frame
        // that fires.
        if (!Input::IsHeld(MouseButton(static_cast<int>(Button())))) return;
        isPressing = false;
        ExecuteTrigger();
    }

private:
    virtual PointerButton Button() const = 0;

    // Strictly longer than `holdTime`: with 0.5 and a press at 3.0, a release at 3.4 does nothing
    // and one at 3.6 fires.
    bool IsTimeUp() const { return Time::ExactNow() - downTime > holdTime; }

    double downTime = -999;
    bool isPressing = false;
};

// Supplies the Button() that ClickIgniter and HoldIgniter leave open, so the button is fixed by
// the type and is not a field to set.
template <class Base, PointerButton MOUSE_BUTTON>
class ForButton final : public Base {
    PointerButton Button() const override { return MOUSE_BUTTON; }
};

class IgniterRaycastMousePosition final : public InterfaceIgniter, public PointerClickHandler {
public:
    PointerButton mouseButton = PointerButton::Left;
    VariableProperty storeWorldPosition;

    static void Describe(Type<IgniterRaycastMousePosition>& type) {
        using I = IgniterRaycastMousePosition;
        type.Field("mouseButton", &I::mouseButton).Field("storeWorldPosition", &I::storeWorldPosition);
    }

    void WhenClicked(PointerEvent& pointer) override {
        if (pointer.button != mouseButton) return;
        // The position is written before the trigger fires, so what it runs reads this click's
        // point and not the last one's.
        storeWorldPosition.Set(pointer.hit.worldPosition, Owner());
        ExecuteTrigger();
    }
};

}  // namespace

void RegisterInterfaceIgniters(TypeRegistry& types) {
    using enum PointerButton;
    types.Add<IgniterOnMouseEnterUI, Igniter>("IgniterOnMouseEnterUI");
    types.Add<IgniterOnMouseExitUI, Igniter>("IgniterOnMouseExitUI");
    types.Add<ForButton<ClickIgniter, Left>, Igniter>("IgniterMouseLeftClick");
    types.Add<ForButton<ClickIgniter, Right>, Igniter>("IgniterMouseRightClick");
    types.Add<ForButton<ClickIgniter, Middle>, Igniter>("IgniterMouseMiddleClick");
    types.Add<ForButton<HoldIgniter, Left>, Igniter>("IgniterMouseHoldLeft");
    types.Add<ForButton<HoldIgniter, Right>, Igniter>("IgniterMouseHoldRight");
    types.Add<ForButton<HoldIgniter, Middle>, Igniter>("IgniterMouseHoldMiddle");
    types.Add<IgniterRaycastMousePosition, Igniter>("IgniterRaycastMousePosition");
}

}  // namespace Tessarin::Core
