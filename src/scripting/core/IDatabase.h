#pragma once

#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// A settings asset, found among the resources by the name of its type.
class IDatabase : public DataAsset {
public:
    static constexpr std::string_view DATABASE_RESOURCE_PATH = "Tessarin/Databases";

    /// Where there is no such asset: a new one with the defaults, or none if `onlyLoad`.
    template <class T>
    static Ref<T> LoadDatabase(bool onlyLoad = false) {
        const std::string path =
            fmt::format("{}/{}", DATABASE_RESOURCE_PATH, GetAssetFilename(TypeOf<T>(), false));
        const Ref<T> stored = Resources::Load<T>(path);
        return stored || onlyLoad ? stored : DataAsset::Make<T>();
    }

    /// The caller destroys the copy.
    template <class T>
    static Ref<T> LoadDatabaseCopy() {
        return CopyOf(LoadDatabase<T>());
    }

    static std::string GetAssetFilename(const TypeInfo& type, bool withExtension) {
        return withExtension ? fmt::format("{0}.asset", type.name) : type.name;
    }

protected:
    IDatabase() = default;
};

class DatabaseFeedback final : public IDatabase {
public:
    NESTED_ENUM(FeedbackType, General, BugReport, FeatureRequest, Other);

    static Ref<DatabaseFeedback> Load() { return LoadDatabase<DatabaseFeedback>(); }
};

class DatabaseQuickstart final : public IDatabase {
public:
    static Ref<DatabaseQuickstart> Load() { return LoadDatabase<DatabaseQuickstart>(); }
};

}  // namespace Tessarin::Core
