#pragma once

#include <string>

#include "platform/core/Object.h"

template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// Shared data outside any scene. It lasts for the run unless it is destroyed, so whoever makes one in play
/// destroys it too.
class DataAsset : public Object {
public:
    static void Describe(Type<DataAsset>& type);

    static Ref<DataAsset> Make(const TypeInfo& type);
    template <class T>
    static Ref<T> Make() {
        return Make(TypeOf<T>()).template As<T>();
    }

    /// The name of its file, without folder and ending; empty if it has no file.
    std::string AssetName() const;
    std::string Path() const override;

    /// Its path under the content folders; empty if it has no file of its own.
    std::string contentPath;
};
