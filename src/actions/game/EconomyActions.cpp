/*
 * Connects lists to the player's money, salary and desks, mostly by passing one call to a shared
 * controller or a component set in content. The desk unlock is the exception: it pauses play,
 * holds its list and waits for an outcome to be reported. The condition reads the fleet's data and
 * changes nothing. The types live in two namespaces but are registered together by
 * RegisterEconomyActions.
 */
#include "actions/Families.h"
#include "meta/career/DesksData.h"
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
        // The multiplier is resolved against the target on each run and passed on as a whole
        // number.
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
        // Writes the amount as it stands at this moment. The text does not follow later changes,
        // so the action has to run again after each of them.
        if (_targetText) _targetText->text = std::to_string(CurrencyController::Instance()->CurrentMoney());
    }
};

class ActionPopulateSalary final : public InstantAction {
    void Run(Ref<SceneObject>) override {
        if (const auto salary = SalaryManager::Instance()) salary->PopulateMonetaryReward();
    }
};

/// Pauses play while the player unlocks, or declines, the desk that was last announced.
class ActionUnlockCurrentDesk final : public PausingAction {
public:
    // Just one of these two lists runs for each outcome, and either may be left unset.
    Ref<Actions> successActions;
    Ref<Actions> failedActions;

    static void Describe(Type<ActionUnlockCurrentDesk>& type) {
        using A = ActionUnlockCurrentDesk;
        type.Base<PausingAction>()
            .Field("successActions", &A::successActions)
            .Field("failedActions", &A::failedActions);
    }

    // Pauses, asks for the unlock, then polls _ended once a frame. The outcome arrives through
    // report, which gives play back and starts the matching list; only after that does this list
    // go on.
    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // Cleared before the request, since the flag is still set from an earlier run, and since a
        // report made inside UnlockCurrentItem must not be wiped out afterwards.
        _ended = false;
        PausePlay();
        const auto report = Outliving<bool>([this, target](bool success) {
            // Comes first, so that the follow-up list does not start under this action's pause.
            Restore();
            if (const Ref<Actions> next = success ? successActions : failedActions) next->Execute(target);
        });
        try {
            DesksData::Instance()->UnlockCurrentItem(report);
        } catch (const Error&) {
            // A request that throws ends this routine before its loop, so the pause is undone
            // here. The error is then passed on unchanged.
            Restore();
            throw;
        }
        while (!_ended) co_yield NextFrame{};
        co_yield NextAction;
    }

private:
    /// The flag is set after the announcement.
    void Restore() {
        // Play is resumed before it is announced, so whoever hears the announcement finds this
        // action's pause already lifted.
        ResumePlay();
        AnnounceResume();
        _ended = true;
    }

    bool _ended = false;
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
        // Without a data object the result is false whatever compareTo says. With one, an
        // unwatched video and a compareTo of false give false == false, so the condition holds.
        return DispatchDataObject &&
               DispatchDataObject->GetCurrentDataWatchedVideo() == compareTo.GetValue(target);
    }
};

}  // namespace

void RegisterEconomyActions(TypeRegistry& types) {
    types.Add<ActionGetCurrency, IAction>("ActionGetCurrency");
    types.Add<ActionPopulateSalary, IAction>("ActionPopulateSalary");
    // Qualified because the class belongs to Tessarin::Characters; its registered name carries no
    // namespace.
    types.Add<Characters::ActionSetWeeklySalaryMultiplier, IAction>("ActionSetWeeklySalaryMultiplier");
    types.Add<ActionUnlockCurrentDesk, IAction>("ActionUnlockCurrentDesk");
    types.Add<ConditionHasWatchedVideo, ICondition>("ConditionHasWatchedVideo");
}

}  // namespace Tessarin::Core
