#include "actions/Families.h"
#include "meta/money/CurrencyController.h"
#include "meta/money/SalaryManager.h"
#include "meta/salary/WeeklySalaryCashUIController.h"
#include "meta/stores/DispatchData.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"
#include "services/adverts/PausingAction.h"

namespace Tessarin::Characters {

namespace {

/// Has the payout panel count up and pay.
class ActionSetWeeklySalaryMultiplier final : public InstantAction {
public:
    Ref<WeeklySalaryCashUIController> weeklySalaryCashUIController;
    NumberProperty multiplier{1};

    static void Describe(Type<ActionSetWeeklySalaryMultiplier>& type) {
        using A = ActionSetWeeklySalaryMultiplier;
        type.Field("weeklySalaryCashUIController", &A::weeklySalaryCashUIController)
            .Field("multiplier", &A::multiplier);
    }

    void Run(Ref<SceneObject> target) override {
        if (weeklySalaryCashUIController)
            weeklySalaryCashUIController->MoneyTweenText(multiplier.GetInt(target));
    }
};

}  // namespace

}  // namespace Tessarin::Characters

namespace Tessarin::Core {

namespace {

/// Shows the money in plain digits.
class ActionGetCurrency final : public InstantAction {
public:
    Ref<Text> _targetText;

    static void Describe(Type<ActionGetCurrency>& type) {
        type.Field("_targetText", &ActionGetCurrency::_targetText);
    }

    void Run(Ref<SceneObject>) override {
        if (_targetText) _targetText->text = std::to_string(CurrencyController::Instance()->CurrentMoney());
    }
};

class ActionPopulateSalary final : public InstantAction {
    void Run(Ref<SceneObject>) override {
        if (const auto salary = SalaryManager::Instance()) salary->PopulateMonetaryReward();
    }
};

/// Whether the video for the fleet's next unit was watched.
class ConditionHasWatchedVideo final : public ICondition {
public:
    Ref<DispatchData> DispatchDataObject;
    BoolProperty compareTo;

    static void Describe(Type<ConditionHasWatchedVideo>& type) {
        using C = ConditionHasWatchedVideo;
        type.Field("DispatchDataObject", &C::DispatchDataObject).Field("compareTo", &C::compareTo);
    }

    bool Check(Ref<SceneObject> target) override {
        return DispatchDataObject &&
               DispatchDataObject->GetCurrentDataWatchedVideo() == compareTo.GetValue(target);
    }
};

}  // namespace

void RegisterEconomyActions(TypeRegistry& types) {
    types.Add<ActionGetCurrency, IAction>("ActionGetCurrency");
    types.Add<ActionPopulateSalary, IAction>("ActionPopulateSalary");
    types.Add<Characters::ActionSetWeeklySalaryMultiplier, IAction>("ActionSetWeeklySalaryMultiplier");
    types.Add<ConditionHasWatchedVideo, ICondition>("ConditionHasWatchedVideo");
}

}  // namespace Tessarin::Core
