#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/Format.h"

/// Diagnostic messages. Only the important ones reach the log.
namespace Utils::DebugLog {

/// Kept for the kit's other users; nothing of the game records into it or reads it.
inline std::vector<std::string> seenError;

void Info(std::string_view, const auto&...) {}
void Warning(std::string_view, const auto&...) {}
void Error(std::string_view, const auto&...) {}

/// A message without arguments is logged as it stands, braces and all.
void ImportantInfo(std::string_view message, const auto&... arguments) {
    Log::Write(Log::Level::Info,
               sizeof...(arguments) > 0 ? Format(message, arguments...) : std::string(message));
}

}  // namespace Utils::DebugLog
