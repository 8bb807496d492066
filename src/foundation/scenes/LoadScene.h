#pragma once

#include "platform/core/Scenes.h"

/// Loads a scene, with no cover, when its object starts. For as long as it lives it answers every load of
/// that scene, whoever asked for it.
class LoadScene : public Component {
public:
    std::string sceneToLoad;
    LoadMode loadSceneMode = LoadMode::Single;
    bool setAsCurrentScene = false;
    Event<> onSceneLoaded;

    static void Describe(Type<LoadScene>& type);

    virtual void Action();

    void WhenStarted() override { Action(); }

private:
    void OnSceneLoaded(const std::string& scene, LoadMode);
};

/// Unloads `sceneToLoad` instead.
class UnLoadScene final : public LoadScene {
public:
    void Action() override { Scenes::Unload(sceneToLoad); }
};
