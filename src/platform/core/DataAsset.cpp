#include "platform/core/DataAsset.h"

#include "platform/content/Type.h"
#include "platform/core/Lifecycle.h"

void DataAsset::Describe(Type<DataAsset>&) {}

Ref<DataAsset> DataAsset::Make(const TypeInfo& type) {
    return Lifecycle::MakeAsset(type);
}

std::string DataAsset::AssetName() const {
    return contentPath.substr(contentPath.rfind('/') + 1);
}

std::string DataAsset::Path() const {
    return contentPath.empty() ? GetType().name : contentPath;
}
