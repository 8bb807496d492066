#pragma once

#include "foundation/kit/SingletonDataAsset.h"

/// The names of material properties, for authors to choose from.
class ShaderPropertiesDatabase final : public Wendrel::SingletonDataAsset<ShaderPropertiesDatabase> {
public:
    std::vector<std::string> shadersProperties;

    static void Describe(Type<ShaderPropertiesDatabase>& type) {
        type.Field("shadersProperties", &ShaderPropertiesDatabase::shadersProperties);
    }
};
