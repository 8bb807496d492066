#pragma once

#include <filesystem>

/// Where the running program and the others were built.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The scenes that tests and benchmarks share.
inline std::filesystem::path TestContentFolder() {
    return (BuildFolder() / "../../tests/content").lexically_normal();
}
