#pragma once

#include "platform/content/Records.h"
#include "platform/core/Application.h"
#include "platform/core/PerRun.h"
#include "platform/storage/Files.h"

namespace Wendrel {

/// Keeps one described record in a file of its own in the data folder.
template <class T>
class PlayerDataHandler {
public:
    static T& Instance() {
        if (!*instance) Create();
        return **instance;
    }

    static std::filesystem::path FilePath() {
        return Application::Options().dataFolder / fmt::format("{0}.sv", TypeOf<T>().name);
    }

    /// Reads the record, or starts from its defaults.
    static void Create() {
        T record{};
        Files::Recall(FilePath(), [&](const std::string& text) { record = FromJson<T>(text); });
        *instance = std::move(record);
    }

    static void SaveData() { Files::Store(FilePath(), ToJson(Instance())); }

    static void Clear() {
        Guarded(nullptr, [] { Files::Discard(FilePath()); });
        *instance = T{};
    }

private:
    static inline PerRun<std::optional<T>> instance;
};

}  // namespace Wendrel
