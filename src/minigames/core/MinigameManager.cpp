/*
 * Runs the shared start, end and reward steps of a minigame from bus events, leaving the game
 * itself to the hooks a derived class fills in. Once created, it listens for the configured names;
 * a start or end then sets the flag, calls the hook and announces the change, in that order.
 */
#include "minigames/core/MinigameManager.h"

#include "scripting/services/EventDispatchManager.h"

using Tessarin::EventDispatchManager;

void MinigameManager::Describe(Type<MinigameManager>& type) {
    using M = MinigameManager;
    type.Field("startMiniGameEventName", &M::startMiniGameEventName)
        .Field("endMiniGameEventName", &M::endMiniGameEventName);
    type.Field("progressChangedEventName", &M::progressChangedEventName);
    type.Field("onCompleteOrRewardWindowClosed", &M::onCompleteOrRewardWindowClosed);
    type.Field("onGameStartedEventName", &M::onGameStartedEventName)
        .Field("onGameEndedEventName", &M::onGameEndedEventName);
    type.Field("gameEndedActions", &M::gameEndedActions);
    type.Field("onCompletedOrRewardWindowClosedActions", &M::onCompletedOrRewardWindowClosedActions);
    // The lambdas let the default invoker apply, which a plain member pointer could not carry.
    type.Operation("StartGame", [](M& game) { game.StartGame(); }).Operation("EndGame", [](M& game) {
        game.EndGame();
    });
}

// The event names are read here once, so they must be set before creation.
void MinigameManager::WhenCreated() {
    EventDispatchManager& bus = *EventDispatchManager::Instance();
    bus.Subscribe(startMiniGameEventName, {this, &MinigameManager::StartGame});
    bus.Subscribe(endMiniGameEventName, {this, &MinigameManager::EndGame});
    bus.Subscribe(progressChangedEventName, {this, &MinigameManager::ProgressChanged});
    bus.Subscribe(onCompleteOrRewardWindowClosed, {this, &MinigameManager::OnCompleteOrRewardWindowClosed});
    Initialize();
}

void MinigameManager::StartGame(Ref<SceneObject>) {
    // Set before the hook, so that GameStarted already sees a running game.
    _gameEnded = false;
    GameStarted();
    DispatchAll(onGameStartedEventName);
}

void MinigameManager::EndGame(Ref<SceneObject>) {
    _gameEnded = true;
    GameEnded();
    DispatchAll(onGameEndedEventName);
    // The optional actions come last, after the hook and the listeners.
    if (gameEndedActions) gameEndedActions->Execute();
}

void MinigameManager::OnCompleteOrRewardWindowClosed(Ref<SceneObject>) {
    if (onCompletedOrRewardWindowClosedActions) onCompletedOrRewardWindowClosedActions->Execute();
}

void MinigameManager::DispatchAll(const std::vector<std::string>& names) const {
    for (const std::string& name : names) EventDispatchManager::Instance()->Dispatch(name, Owner());
}
