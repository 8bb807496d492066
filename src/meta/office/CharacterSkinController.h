/*
 * Changes uniforms by hiding the one it remembers and showing the one that ForLevel picks. A
 * uniform visible from the start therefore has to be named in currentSkinActive, or it stays on.
 */
#pragma once

#include "foundation/utils/Extensions.h"
#include "meta/office/ForLevel.h"
#include "platform/content/Type.h"

namespace Game::Scripts::OfficeIdle {

/// Shows one of an officer's uniforms.
class CharacterSkinController final : public Component {
public:
    /// By rank level.
    std::vector<Ref<SceneObject>> _skinObjects;
    Ref<SceneObject> currentSkinActive;

    static void Describe(Type<CharacterSkinController>& type) {
        using C = CharacterSkinController;
        type.Field("_skinObjects", &C::_skinObjects).Field("currentSkinActive", &C::currentSkinActive);
        type.Operation("SetSkin", &C::SetSkin);
    }

    void SetSkin(int skinNumber) {
        // Hidden first, because the same uniform may be picked again; the other order would leave
        // it hidden.
        Utils::Extensions::TrySetActive(currentSkinActive, false);
        currentSkinActive = ForLevel(_skinObjects, skinNumber);
        currentSkinActive->SetActive(true);
    }
};

}  // namespace Game::Scripts::OfficeIdle
