#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

class Object;

/// The run's log. Any thread may write to it, but only the game's thread may name a context.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
    /// The path of the object that the entry is about, or empty.
    std::string context;
};

void Write(Level level, std::string text, const Object* context = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a raised error under the path of the object whose work it ended.
void Failure(const Object* context, const std::exception& error);

/// The entries since the last call. Only the newest few thousand are kept.
std::vector<Entry> Take();

}  // namespace Log

/// Runs `work`; an error that it raises is logged and answered with false.
template <class Work>
bool Guarded(const Object* context, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        Log::Failure(context, error);
        return false;
    }
}
