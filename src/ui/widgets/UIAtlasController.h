#pragma once

#include "foundation/kit/LazySingleton.h"
#include "platform/content/Type.h"
#include "platform/render/SpriteAtlas.h"

/// The interface's icons by name.
class UIAtlasController final : public Wendrel::LazySingleton<UIAtlasController> {
public:
    Ref<SpriteAtlas> uiAtlas;

    static void Describe(Type<UIAtlasController>& type) {
        type.Field("uiAtlas", &UIAtlasController::uiAtlas);
    }

    /// None if the atlas has no such sprite.
    Ref<Sprite> GetSprite(const std::string& name) const { return uiAtlas->GetSprite(name); }
};
