/*
 * Instant actions for the game around the scene: its windows, the step to the next minigame, and
 * the player's money. Each passes its settings to a shared manager and keeps no state between
 * runs. Only the action that reads its amount from a variable uses the list's target.
 */
#include "actions/Families.h"
#include "meta/loop/MiniGamesData.h"
#include "meta/money/CurrencyController.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"
#include "ui/windows/WindowManager.h"

namespace Tessarin::Core {

namespace {

class ActionWindow final : public InstantAction {
public:
    NESTED_ENUM(Kind, Open, Close, CloseAll);

    Kind action = Kind::Open;
    /// The name of the window's type.
    std::string windowName;

    static void Describe(Type<ActionWindow>& type) {
        type.Field("action", &ActionWindow::action).Field("windowName", &ActionWindow::windowName);
    }

    void Run(Ref<SceneObject>) override {
        using Plexmoor::UI::WindowManager;
        switch (action) {
            // The cast to void drops whatever the call gives back, so that one statement can both
            // make the call and leave this void method.
            case Kind::Open: return void(WindowManager::Open(windowName));
            case Kind::Close: return void(WindowManager::Close(windowName));
            case Kind::CloseAll: return WindowManager::CloseAllWindows();
        }
        // Each of the three kinds returns above, so this line is reached only by a value outside
        // the enum.
        throw Error("\"action\" is out of range: {}", EnumName(action));
    }
};

/// Goes on to the level's next minigame, or to the menu.
class ActionLoadNextMinigame final : public InstantAction {
    void Run(Ref<SceneObject>) override { MiniGamesData::Instance()->LoadNextGame(); }
};

class ActionAddCurrency final : public InstantAction {
public:
    int amount = 0;

    static void Describe(Type<ActionAddCurrency>& type) { type.Field("amount", &ActionAddCurrency::amount); }

    // The amount goes on unchanged, with its sign.
    void Run(Ref<SceneObject>) override { CurrencyController::Instance()->Add(amount); }
};

/// Adds a variable's number, times `multiplier`, to the money.
class ActionDisplaceCurrency final : public InstantAction {
public:
    NESTED_ENUM(Operand, Add, Substract);

    VariableProperty variable;
    float multiplier = 1;
    Operand operand = Operand::Add;

    static void Describe(Type<ActionDisplaceCurrency>& type) {
        using A = ActionDisplaceCurrency;
        type.Field("variable", &A::variable)
            .Field("multiplier", &A::multiplier)
            .Field("operand", &A::operand);
    }

    void Run(Ref<SceneObject> target) override {
        const Value value = variable.Get(target);
        // A variable without a value counts as 0, which avoids converting nothing to a number.
        // Rounding is downwards, so 12.9 becomes 12 and -0.5 becomes -1.
        const int cash = value.IsNone() ? 0 : FloorToInt(value.As<float>());
        // The number is already rounded, while the multiplier is passed beside it as a fraction.
        // With 12.9 and 1.5 the controller receives 12 and 1.5, not a finished product.
        if (operand == Operand::Add) CurrencyController::Instance()->Add(cash, multiplier);
        // What is taken is the multiplier itself, not the variable's number.
        if (operand == Operand::Substract) CurrencyController::Instance()->Substract(FloorToInt(multiplier));
    }
};

}  // namespace

void RegisterGameActions(TypeRegistry& types) {
    types.Add<ActionWindow, IAction>("ActionWindow");
    types.Add<ActionLoadNextMinigame, IAction>("ActionLoadNextMinigame");
    types.Add<ActionAddCurrency, IAction>("ActionAddCurrency");
    types.Add<ActionDisplaceCurrency, IAction>("ActionDisplaceCurrency");
}

}  // namespace Tessarin::Core
