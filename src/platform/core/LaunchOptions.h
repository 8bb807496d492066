#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// How a run is started.
struct LaunchOptions {
    /// Where progress is kept; the user's data folder if empty.
    std::filesystem::path dataFolder;
    /// Searched in order, before the project's own content.
    std::vector<std::filesystem::path> contentFolders;
    /// Empty for a run that starts with no scene.
    std::string scene = "Boot";
    int width = 540;
    int height = 960;
    /// A fresh one each run if not given.
    std::optional<uint64_t> seed;
    bool offline = false;
    bool debug = false;
};

/// Fills `options`. Gives a status to exit with if there is nothing to run: after `--help`, or a mistake.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                    LaunchOptions& options);
