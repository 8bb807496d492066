#pragma once

#include "scripting/lists/Actions.h"

/// The base of the minigames that are started, advanced and ended by bus events.
class MinigameManager : public Component {
public:
    std::string startMiniGameEventName;
    std::string endMiniGameEventName;
    /// Its invoker is the objective that is done.
    std::string progressChangedEventName;
    std::string onCompleteOrRewardWindowClosed;
    std::vector<std::string> onGameStartedEventName;
    std::vector<std::string> onGameEndedEventName;
    Ref<Tessarin::Actions> gameEndedActions;
    Ref<Tessarin::Actions> onCompletedOrRewardWindowClosedActions;

    static void Describe(Type<MinigameManager>& type);

    void StartGame(Ref<SceneObject> invoker = {});
    void EndGame(Ref<SceneObject> invoker = {});

    void WhenCreated() override;

protected:
    virtual void OnCompleteOrRewardWindowClosed(Ref<SceneObject> invoker);
    virtual void ProgressChanged(Ref<SceneObject> invoker) = 0;
    virtual void GameStarted() = 0;
    virtual void GameEnded() = 0;
    virtual void Initialize() = 0;

    /// Between an end and the next start.
    bool _gameEnded = false;

private:
    void DispatchAll(const std::vector<std::string>& names) const;
};
