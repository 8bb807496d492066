/*
 * Gives a test a folder of its own under the system's temporary one and deletes it with all its
 * contents at the end.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Random.h"

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directories(path); }
    // A copy would delete the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("siren-shift-" + NewIdentifier(false));
};
