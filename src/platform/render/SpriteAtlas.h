#pragma once

#include <map>

#include "platform/content/AssetSet.h"
#include "platform/render/Texture2D.h"

/// Sprites by name. Content reaches one as "PATH/name", so a whole icon set can be one file.
class SpriteAtlas final : public DataAsset, public AssetSet {
public:
    static void Describe(Type<SpriteAtlas>& type);

    std::map<std::string, Ref<Sprite>> sprites;

    /// None if it has no such sprite.
    Ref<Sprite> GetSprite(const std::string& name) const;
    Ref<DataAsset> Member(const std::string& name) const override { return GetSprite(name); }
    void WhenLoaded() override;
};
