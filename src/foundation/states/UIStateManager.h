#pragma once

#include "foundation/kit/LazySingleton.h"
#include "foundation/states/StateMachine.h"

DESCRIBED_ENUM(UIStateId, ALLCLOSED, POPUPOPEN, OTHERUPGRADESOPEN, SPINWHEEL);
DESCRIBED_ENUM(UIStateTransition, OPENING_POPUP, CLOSING_POPUP, OPENING_OTHERUPGRADES, CLOSING_OTHERUPGRADES,
               OPENING_SPINWHEEL, CLOSING_SPINWHEEL);

/// The gate that admits one popup at a time: a popup shows only if `FSM().MakeTransition(OPENING_POPUP)`
/// succeeds, and makes `CLOSING_POPUP` when it has closed.
class UIStateManager final : public Wendrel::LazySingleton<UIStateManager> {
public:
    using Machine = Marnel::FSM::StateMachine<UIStateManager, UIStateId, UIStateTransition>;

    UIStateId mInitialUiState = UIStateId::ALLCLOSED;
    std::vector<Ref<DataAsset>> m_States;
    bool m_Debug = false;

    static void Describe(Type<UIStateManager>& type);

    Machine& FSM();
    bool IsPopupOpen() const;

    void WhenCreated() override;
    void WhenDestroyed() override { FSM().Destroy(); }

private:
    std::unique_ptr<Machine> m_FSM;
};

class UIStateBase : public Marnel::FSM::State<UIStateManager, UIStateId, UIStateTransition> {
public:
    void BuildTransitions() override {}
};

/// Raises "OnAllUIClosed" on being entered.
class UIStateAllClosed final : public UIStateBase {
public:
    void BuildTransitions() override;
    void Enter() override;
};

class UIStatePopUpOpen final : public UIStateBase {
public:
    void BuildTransitions() override;
};
