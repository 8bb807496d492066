/*
 * Finds, lists and parses files across an ordered set of folders. Open must fill the folder list
 * before a search can find anything. Locate returns the first match in that order, while List
 * merges the names from all folders. Parsed builds on Locate and keeps its results by path for the
 * run.
 */
#include "platform/content/ContentFiles.h"

#include <set>

#include "platform/core/PerRun.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace fs = std::filesystem;

namespace ContentFiles {
namespace {

PerRun<std::vector<fs::path>> folders;
PerRun<std::map<std::string, Node>> parsed;

/// The nearest content folder above the program, wherever it was started from.
fs::path ProjectContent() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path above = program.parent_path(); above != above.root_path(); above = above.parent_path()) {
        if (fs::is_directory(above / "content/scenes")) return above / "content";
    }
    throw Error("There is no content folder above {}", program.string());
}

}  // namespace

void Open(std::vector<fs::path> first) {
    *folders = std::move(first);
    folders->push_back(ProjectContent());
}

// Joining a folder with an absolute path would drop the folder, and a zero byte would end the name
// early for the system. Only a whole step of ".." is refused: "a/../b" fails, "a..b" passes.
bool IsInside(std::string_view name) {
    const auto steps = Split(name, '/');
    return !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           std::ranges::find(steps, "..") == steps.end();
}

std::optional<fs::path> Locate(std::string_view name) {
    if (!IsInside(name)) throw ContentError("the path \"{}\" leaves the content folders", name);
    for (const fs::path& folder : *folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    std::set<std::string> names;
    for (const fs::path& root : *folders) {
        if (!IsInside(folder) || !fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {names.begin(), names.end()};
}

// The pointer stays good because std::map does not move its entries when others are added. A
// missing file or a failed parse leaves no entry, so the next call tries again.
const Node* Parsed(const std::string& path) {
    if (const auto known = parsed->find(path); known != parsed->end()) return &known->second;
    const auto file = Locate(path + ".yaml");
    if (!file) return nullptr;
    return &parsed->emplace(path, ParseYaml(Files::Read(*file), path + ".yaml")).first->second;
}

}  // namespace ContentFiles
