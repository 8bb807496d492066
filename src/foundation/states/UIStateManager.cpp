#include "foundation/states/UIStateManager.h"

#include "foundation/events/EventManager.h"

void UIStateManager::Describe(Type<UIStateManager>& type) {
    type.Field("mInitialUiState", &UIStateManager::mInitialUiState)
        .Field("m_States", &UIStateManager::m_States)
        .Field("m_Debug", &UIStateManager::m_Debug);
    type.Property("IsPopupOpen", &UIStateManager::IsPopupOpen);
}

UIStateManager::Machine& UIStateManager::FSM() {
    if (!m_FSM) throw Error("the UI gate is used before it is created");
    return *m_FSM;
}

bool UIStateManager::IsPopupOpen() const {
    return m_FSM && m_FSM->CurrentState() && !m_FSM->IsInState(UIStateId::ALLCLOSED);
}

void UIStateManager::WhenCreated() {
    // The first "OnAllUIClosed" is raised while the machine is being made, before the gate has it: its one
    // listener, the popup, waits before it uses the gate.
    m_FSM = std::make_unique<Machine>(this, m_States, mInitialUiState, m_Debug, false);
}

void UIStateAllClosed::BuildTransitions() {
    AddTransition(UIStateTransition::OPENING_POPUP, UIStateId::POPUPOPEN, true);
}

void UIStateAllClosed::Enter() {
    EventManager::Instance()->RaiseEvent(EventManager::Events::OnAllUiClosed);
}

void UIStatePopUpOpen::BuildTransitions() {
    AddTransition(UIStateTransition::CLOSING_POPUP, UIStateId::ALLCLOSED, true);
}
