/*
 * Reads bone names from content, as a field or a bare list, and tests an object by walking up its
 * parents until one is named.
 */
#include "platform/animation/AvatarMask.h"

#include "platform/content/Type.h"

void AvatarMask::Describe(Type<AvatarMask>& type) {
    type.Field("bones", &AvatarMask::bones);
    type.ShortForm([](AvatarMask& mask, const Node& node, Reader& reader) {
        if (node.IsList()) reader.Read(mask.bones, node);
        return node.IsList();
    });
}

bool AvatarMask::Covers(Ref<SceneObject> object) const {
    return object && (std::ranges::find(bones, object->name) != bones.end() || Covers(object->Parent()));
}
