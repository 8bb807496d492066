/*
 * Starts an asynchronous load and, once the scene with that name is in, raises its own event and
 * may make the scene active.
 */
#include "foundation/scenes/LoadScene.h"

#include "platform/content/Type.h"

void LoadScene::Describe(Type<LoadScene>& type) {
    type.Field("sceneToLoad", &LoadScene::sceneToLoad).Field("loadSceneMode", &LoadScene::loadSceneMode);
    type.Field("setAsCurrentScene", &LoadScene::setAsCurrentScene);
    type.Field("onSceneLoaded", &LoadScene::onSceneLoaded);
    type.Operation("Action", &LoadScene::Action);
}

void LoadScene::Action() {
    // Listening starts before loading, so that the load cannot finish unheard.
    Scenes::Loaded().Add(this, &LoadScene::OnSceneLoaded);
    Scenes::LoadAsync(sceneToLoad, loadSceneMode);
}

void LoadScene::OnSceneLoaded(const std::string& scene, LoadMode) {
    if (scene != sceneToLoad) return;
    // Listeners run before the scene is made active.
    onSceneLoaded.Raise();
    if (setAsCurrentScene) Scenes::SetActive(scene);
}
