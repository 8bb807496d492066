/*
 * Checks the gate that admits one popup at a time, and the state machine beneath it. A transition
 * gives true if it was carried out; a refused or failed one gives false and leaves the state as it
 * was. Entering the closed state raises OnAllUIClosed, and listeners may make the next transition
 * from inside that call, which the first tests rely on. Other tests build machines of their own
 * from the gate's states or from a small component.
 */
#include "foundation/events/EventManager.h"
#include "foundation/states/UIStateManager.h"
#include "support/GameTest.h"

namespace {

using enum UIStateId;
using enum UIStateTransition;

struct UiGate : GameTest {
    void SetUp() override {
        Start("[{template: templates/Managers}]");
        gate = UIStateManager::Instance();
    }
    Ref<UIStateManager> gate;
};

TEST_F(UiGate, AdmitsOnePopupAndLetsTheNextOpenFromInsideTheClosing) {
    UIStateManager::Machine& fsm = gate->FSM();
    int waiting = 1;
    const auto showNext = [&] {
        EXPECT_FALSE(gate->IsPopupOpen());
        // The count drops at each call, open or not. It goes from 1 to 0 while opening the next
        // popup, then to -1 at the second closing, which proves that the event was heard exactly
        // twice.
        if (waiting-- > 0) EXPECT_TRUE(fsm.MakeTransition(OPENING_POPUP));
    };
    EventManager::Instance()->RegisterForEvent("OnAllUIClosed", {gate, showNext});

    EXPECT_FALSE(fsm.MakeTransition(CLOSING_POPUP));
    EXPECT_TRUE(fsm.MakeTransition(OPENING_POPUP));
    EXPECT_FALSE(fsm.MakeTransition(OPENING_POPUP));
    EXPECT_TRUE(fsm.MakeTransition(CLOSING_POPUP));
    // The listener opened a popup while the first was closing, so the gate is open again when the
    // transition returns.
    EXPECT_TRUE(gate->IsPopupOpen());
    EXPECT_TRUE(fsm.MakeTransition(CLOSING_POPUP));
    EXPECT_FALSE(gate->IsPopupOpen());
    EXPECT_EQ(waiting, -1);
}

TEST_F(UiGate, TheFirstAllClosedIsHeardWhileTheGateIsMade) {
    Start(R"(
  - {name: Bus, components: [EventManager]}
  - name: Gate
    active: false
    components: [UIStateManager: {m_States: [states/AllClosed, states/PopUpOpen]}])");
    const Ref<UIStateManager> made = Get<UIStateManager>("Gate");
    std::vector<std::string> heard;
    // The first closed state is entered while the machine is still being made, so asking for it
    // here throws. ErrorOf turns that into text for the check.
    const auto listen = [&] { heard.push_back(ErrorOf([&] { made->FSM(); })); };
    EventManager::Instance()->RegisterForEvent("OnAllUIClosed", {made, listen});
    Find("Gate")->SetActive(true);
    // Those who hear it first wait before they use the gate.
    EXPECT_THAT(heard, ElementsAre("the UI gate is used before it is created"));
    EXPECT_FALSE(made->IsPopupOpen());
    EXPECT_TRUE(made->FSM().MakeTransition(OPENING_POPUP));
}

TEST_F(UiGate, AChangeThatFailsIsLoggedAndGivesFalse) {
    const std::string head = "ERROR! StateMachine<UIStateManager>.";
    // The transition itself stays, but its target is gone, so the change fails halfway through its
    // lookup and not as a refusal.
    gate->FSM().RemoveState(POPUPOPEN);
    EXPECT_FALSE(gate->FSM().MakeTransition(OPENING_POPUP));
    EXPECT_FALSE(gate->FSM().RemoveState(ALLCLOSED));
    EXPECT_THAT(
        Problems(),
        ElementsAre(head + "ChangeState(UIStateId.POPUPOPEN): state not found in FSM.",
                    head + "RemoveState(UIStateId.ALLCLOSED, False): trying to remove current state."));

    // SPINWHEEL is not among the gate's states, so the machine begins without a current state. The
    // initial state still counts as set: a later SetInitialState is turned down, and each
    // transition fails for want of a state.
    UIStateManager::Machine lost(gate, gate->m_States, SPINWHEEL);
    lost.SetInitialState(ALLCLOSED);
    EXPECT_FALSE(lost.MakeTransition(OPENING_POPUP));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("state not found"), HasSubstr("initial state already set"),
                                        HasSubstr("current state is null")));
}

TEST_F(UiGate, AMachineWithHistoryGoesBackUntilThereIsNone) {
    UIStateManager::Machine fsm(gate, gate->m_States, ALLCLOSED, false, true);
    fsm.CurrentState()->MakeTransition(OPENING_POPUP);
    EXPECT_TRUE(fsm.IsInState(TypeOf<UIStatePopUpOpen>()));
    EXPECT_FALSE(gate->IsPopupOpen()) << "each machine has its own copies";

    fsm.RevertToPreviousState();
    EXPECT_TRUE(fsm.IsInState(ALLCLOSED) && fsm.HasHistory());
    // The first step back used up the opening of the popup. This one finds nothing, logs it, stays
    // in ALLCLOSED and turns HasHistory() false.
    fsm.RevertToPreviousState();
    EXPECT_TRUE(fsm.IsInState(ALLCLOSED) && !fsm.HasHistory());
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("state stack is empty. Current state: UIStateAllClosed.")));

    const auto state = fsm.CurrentState();
    fsm.Destroy();
    Frames();
    // The machine owns its copies of the states, so they are gone a frame after it is destroyed.
    EXPECT_FALSE(state);
}

// Gives the states a routine to start by name. It waits a frame before logging, so a routine
// stopped before that leaves no trace.
struct Talker final : Component {
    Routine RoutineNamed(std::string name, Value value) {
        co_yield NextFrame{};
        Log::Info("{}{}", name, value.ToString());
    }
};

struct Talking final : Marnel::FSM::State<Talker, UIStateId, UIStateTransition> {
    void BuildTransitions() override {}
};

TEST_F(UiGate, AStateStartsAndStopsItsOwnersRoutinesByName) {
    const Marnel::FSM::StateMachine<Talker, UIStateId, UIStateTransition> fsm(
        gate->Owner()->Add<Talker>(), {DataAsset::Make<Talking>()}, ALLCLOSED);
    fsm.CurrentState()->StartRoutine("a", 1);
    fsm.CurrentState()->StartRoutine("b", 2);
    fsm.CurrentState()->StartRoutine("a");
    // One stop ends both routines named "a", the one with a value and the one without, and leaves
    // "b" running.
    fsm.CurrentState()->StopRoutine("a");
    Frames();
    EXPECT_EQ(Said(), "b2");
}

}  // namespace
