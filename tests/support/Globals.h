#pragma once

#include <string>

/// Writing `DefiningGlobals(…)` to this path gives a test global variables of its own.
inline const std::string GlobalsPath = "resources/Tessarin/Databases/DatabaseVariables";

inline std::string DefiningGlobals(const std::string& variables) {
    return "DatabaseVariables: {variables: {references: [" + variables + "]}}";
}
