/*
 * Reads a set of named sprites, finds them by name and gives them content paths.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/content/Type.h"

void SpriteAtlas::Describe(Type<SpriteAtlas>& type) {
    type.Field("sprites", &SpriteAtlas::sprites);
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

void SpriteAtlas::WhenLoaded() {
    if (contentPath.empty()) return;
    for (const auto& [name, sprite] : sprites) {
        // A sprite that has its own path keeps it; otherwise "ok" in "icons" becomes "icons/ok".
        if (sprite && sprite->contentPath.empty()) sprite->contentPath = contentPath + "/" + name;
    }
}
