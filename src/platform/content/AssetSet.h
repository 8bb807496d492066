#pragma once

#include <string>

#include "platform/core/DataAsset.h"

/// A data asset that holds others by name. Each can be loaded as if the set were a folder.
class AssetSet {
public:
    /// None if there is no such member.
    virtual Ref<DataAsset> Member(const std::string& name) const = 0;

protected:
    ~AssetSet() = default;
};
