#pragma once

#include "platform/render/Texture2D.h"

/// The sprites of a content folder, by their file names without the ending.
class SpriteAtlas final : public DataAsset {
public:
    static void Describe(Type<SpriteAtlas>& type);

    std::string folder = "sprites";

    /// None if it has no such sprite.
    Ref<Sprite> GetSprite(const std::string& name) const;
};
