#pragma once

#include "platform/Register.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "playtest/TemporaryFolder.h"

/// Writes `bytes` to `file` in a folder that is both content and data, and starts the platform alone on it.
/// An error is a fine answer to bad input; only a crash is not.
inline void RunWith(const std::string& file, std::string_view bytes, void (*use)()) {
    static const TypeRegistry types = [] {
        TypeRegistry registry;
        RegisterPlatform(registry);
        return registry;
    }();
    const TemporaryFolder folder;
    folder.Write(file, std::string(bytes));
    try {
        const Application application(
            types, {.dataFolder = folder.path, .contentFolders = {folder.path}, .scene = ""});
        use();
    } catch (const Error&) {
        Log::Take();
    }
}
