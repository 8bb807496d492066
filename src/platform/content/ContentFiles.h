#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Node.h"

/// The content folders, seen as one. Names are paths under them, with their endings.
namespace ContentFiles {

/// `first` are searched in order, then the project's own content.
void Open(std::vector<std::filesystem::path> first);

/// Whether a name stays inside the folders.
bool IsInside(std::string_view name);
std::optional<std::filesystem::path> Locate(std::string_view name);
/// Every file in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// The parsed form of `path` + ".yaml", which lasts the run; null if there is no such file.
const Node* Parsed(const std::string& path);

}  // namespace ContentFiles
