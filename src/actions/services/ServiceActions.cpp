/*
 * Connects action lists to the analytics, haptics and publisher services and to the links and
 * buttons that go with them. Nearly all of it is a single call that hands a field or a variable's
 * value to a service. The exception is the progression event, which can pause play and hold its
 * list: InstantExecute sends the report, the service's callback reaches Restore, and Execute waits
 * for the flag set there.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/text/Format.h"
#include "platform/vendors/Haptics.h"
#include "platform/vendors/Links.h"
#include "platform/vendors/Publisher.h"
#include "platform/vendors/Vendor.h"
#include "scripting/variables/VariableProperty.h"
#include "services/adverts/PausingAction.h"
#include "services/analytics/AnalyticManager.h"

namespace Tessarin::Core {

namespace {

/// Reports a level's start or end. An end pauses play until the publisher's service has taken it.
class ActionProgressionEvent final : public PausingAction {
public:
    ProgressionStatus progressionStatus = ProgressionStatus::Undefined;
    // {0} stands for the level's name: with `levelName` reading as 7, the default gives "level_7".
    std::string levelNamePrefix = "level_{0}";
    VariableProperty levelName;

    static void Describe(Type<ActionProgressionEvent>& type) {
        using A = ActionProgressionEvent;
        type.Base<PausingAction>().Field("progressionStatus", &A::progressionStatus);
        type.Field("levelNamePrefix", &A::levelNamePrefix).Field("levelName", &A::levelName);
    }

    // Does the whole report for both ways of running; Execute calls it and adds nothing but the
    // wait.
    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override {
        const std::string name = Format(levelNamePrefix, levelName.ToStringValue(Owner()));
        // A full disk must not end the list that pays the player.
        Guarded(this, [&] { Vendor<AnalyticsService>()->SendProgression(progressionStatus, name); });
        // Also tells the publisher's service how the level ended: true for Complete, false for
        // Fail.
        const bool completed = progressionStatus == ProgressionStatus::Complete;
        if (completed || progressionStatus == ProgressionStatus::Fail) {
            // The service takes the level as a whole number, not as the formatted name, so the
            // value goes through a Number variable and is read back as int64_t.
            const auto level = Variable("", Variable::DataType::Number, levelName.Get()).Get<int64_t>();
            // Pausing has to come before the report. A callback that ran at once would otherwise
            // resume first, and the pause after it would have nothing left to end it.
            PausePlay();
            Vendor<PublisherService>()->ReportLevel(level, completed,
                                                    Outliving([this] { Restore(Owner()); }));
        } else {
            // Any other status has no reply to wait for, so the action is over within this call.
            Restore(Owner());
        }
        return true;
    }

    // When Restore has already run inside InstantExecute, the loop is skipped and the list goes on
    // without losing a frame.
    Routine Execute(Ref<SceneObject> target, ActionArray actions, int index) override {
        InstantExecute(target, actions, index);
        while (!_ended) co_yield NextFrame{};
        co_yield NextAction;
    }

private:
    /// The flag is set before the announcement. It is never cleared.
    void Restore(Ref<SceneObject> invoker) {
        // Play is running again and the flag is set by the time anyone hears the announcement, so
        // a listener never finds the action half finished.
        ResumePlay();
        _ended = true;
        AnnounceResume(invoker);
    }

    bool _ended = false;
};

class ActionDispatchAnalyticsEvent final : public InstantAction {
public:
    std::string eventName;

    static void Describe(Type<ActionDispatchAnalyticsEvent>& type) {
        type.Field("eventName", &ActionDispatchAnalyticsEvent::eventName);
    }

    // Without a manager the event is dropped; it is not queued for later.
    void Run(Ref<SceneObject>) override {
        if (const auto analytics = AnalyticManager::Instance()) analytics->CustomEvent(eventName);
    }

    // The routine form of Run: the event goes out and the next action follows with no wait
    // between.
    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        Run(target);
        co_yield NextAction;
    }
};

class ActionHaptic final : public InstantAction {
public:
    /// Each is the haptic service's pattern of its name.
    NESTED_ENUM(Type, Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection);

    Type vibration = Type::Default;
    /// Real seconds.
    float minTimeBetweenVibrations = 0;

    // The leading :: is needed because the nested enum `Type` hides the template of that name
    // inside this class.
    static void Describe(::Type<ActionHaptic>& type) {
        type.Field("vibration", &ActionHaptic::vibration)
            .Field("minTimeBetweenVibrations", &ActionHaptic::minTimeBetweenVibrations);
    }

    void Run(Ref<SceneObject>) override {
        // With a minimum of 0.5 and a last pulse at 10.0, a call at 10.25 is dropped and one at
        // 10.5 plays. A minimum of 0 blocks nothing.
        if (minTimeBetweenVibrations > Time::UnscaledNow() - lastTime) return;
        // Set for a pulse that plays, not for one held back, so frequent calls cannot put off the
        // next pulse for ever.
        lastTime = Time::UnscaledNow();
        // The cast below goes by number, so the two enums have to declare the same members. The
        // build stops here when they drift apart.
        static_assert(DeclaredMembers(Type{}) == DeclaredMembers(HapticPattern{}));
        Haptics::Play(static_cast<HapticPattern>(vibration));
    }

private:
    // Belongs to this action alone: two haptic actions in a list do not hold each other back.
    float lastTime = 0;
};

class ActionToggleHaptic final : public InstantAction {
public:
    VariableProperty toggleHaptic;

    static void Describe(Type<ActionToggleHaptic>& type) {
        type.Field("toggleHaptic", &ActionToggleHaptic::toggleHaptic);
    }

    // Nothing is flipped here: the variable's value is itself the new state, true for on and false
    // for off.
    void Run(Ref<SceneObject> target) override { Haptics::SetEnabled(toggleHaptic.Get(target).As<bool>()); }
};

class ActionOpenPrivacyPolicy final : public InstantAction {
    void Run(Ref<SceneObject>) override {
        const std::string& address = PublisherSettings::Load()->privacyPolicyAddress;
        // Publishers without a policy address leave it empty, and then no link is opened.
        if (!address.empty()) Links::Open(address);
    }
};

class ActionOpenPrivacySettings final : public InstantAction {
    void Run(Ref<SceneObject>) override { Vendor<PublisherService>()->OpenPrivacySettings({}); }
};

class ActionSetCrossPromoState final : public InstantAction {
public:
    Ref<CrossPromoView> crossPromo;
    bool _state = false;

    static void Describe(Type<ActionSetCrossPromoState>& type) {
        type.Field("crossPromo", &ActionSetCrossPromoState::crossPromo)
            .Field("_state", &ActionSetCrossPromoState::_state);
    }

    void Run(Ref<SceneObject>) override {
        // Switches the whole object that the view sits on, not just the view.
        if (crossPromo) crossPromo->Owner()->SetActive(_state);
    }
};

class ActionShowATTRequest final : public InstantAction {
    void Run(Ref<SceneObject>) override { Vendor<PublisherService>()->RequestTrackingAuthorization(); }
};

/// Shows the button exactly when the player has to be asked about tracking.
class ActionValidateATTRequestNeeded final : public InstantAction {
public:
    Ref<SceneObject> attRequestButton;

    static void Describe(Type<ActionValidateATTRequestNeeded>& type) {
        type.Field("attRequestButton", &ActionValidateATTRequestNeeded::attRequestButton);
    }

    // Hides the button as well as showing it. The answer is taken at this moment, so the action
    // has to run again after the player has replied for the button to follow.
    void Run(Ref<SceneObject>) override {
        if (attRequestButton)
            attRequestButton->SetActive(Vendor<PublisherService>()->IsTrackingAuthorizationRequired());
    }
};

}  // namespace

void RegisterServiceActions(TypeRegistry& types) {
    types.Add<ActionProgressionEvent, IAction>("ActionProgressionEvent");
    types.Add<ActionDispatchAnalyticsEvent, IAction>("ActionDispatchAnalyticsEvent");
    types.Add<ActionHaptic, IAction>("ActionHaptic");
    types.Add<ActionToggleHaptic, IAction>("ActionToggleHaptic");
    types.Add<ActionOpenPrivacyPolicy, IAction>("ActionOpenPrivacyPolicy");
    types.Add<ActionOpenPrivacySettings, IAction>("ActionOpenPrivacySettings");
    types.Add<ActionSetCrossPromoState, IAction>("ActionSetCrossPromoState");
    types.Add<ActionShowATTRequest, IAction>("ActionShowATTRequest");
    types.Add<ActionValidateATTRequestNeeded, IAction>("ActionValidateATTRequestNeeded");
}

}  // namespace Tessarin::Core
