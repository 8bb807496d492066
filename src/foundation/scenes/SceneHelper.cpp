/*
 * Hands the loading of a scene to the transitions manager, with the colour fade as its cover, and
 * then tints that cover.
 */
#include "foundation/scenes/SceneHelper.h"

#include "platform/content/Content.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/transitions/TransitionsManager.h"

void SceneHelper::LoadSceneFade(const std::string& scene, LoadMode mode, float duration, Color color,
                                Callback<> loadComplete) {
    const Ref<SceneObject> cover = Tessarin::Transitions::TransitionsManager::Instance()->StartTransition(
        Resources::Load<SceneObject>(RESOURCE_TRANSITION), scene, mode, duration, std::move(loadComplete));
    // Without a cover or an image in it, the transition simply keeps its own colour.
    if (const Ref<Image> image = cover ? cover->GetInChildren<Image>() : nullptr) image->color = color;
}
