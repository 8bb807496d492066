#pragma once

#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"

/// The part of a figure that a layer may move. In content the list of `bones` will do.
class AvatarMask final : public DataAsset {
public:
    static void Describe(Type<AvatarMask>& type);

    bool Covers(Ref<SceneObject> object) const;

    /// The names of objects, each with all that is below it.
    std::vector<std::string> bones;
};
