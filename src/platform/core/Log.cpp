#include "platform/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/Object.h"

namespace Log {
namespace {

constexpr size_t MaxEntries = 4096;

std::mutex lock;
std::deque<Entry> entries;
/// Entries of this level and above also go to standard error.
constexpr Level EchoLevel = Level::Warning;

void Echo(const Entry& entry) {
    constexpr const char* Names[] = {"info", "warning", "error"};
    const std::string context = entry.context.empty() ? "" : " (" + entry.context + ")";
    std::fprintf(stderr, "%s: %s%s\n", Names[static_cast<int>(entry.level)], entry.text.c_str(),
                 context.c_str());
}

}  // namespace

void Write(Level level, std::string text, const Object* context) {
    Entry entry{level, std::move(text), context ? context->Path() : ""};
    const std::scoped_lock held(lock);
    if (level >= EchoLevel) Echo(entry);
    if (entries.size() == MaxEntries) entries.pop_front();
    entries.push_back(std::move(entry));
}

void Failure(const Object* context, const std::exception& error) {
    Write(Level::Error, context ? context->Path() + ": " + error.what() : error.what());
}

std::vector<Entry> Take() {
    const std::scoped_lock held(lock);
    const std::deque<Entry> taken = std::exchange(entries, {});
    return {taken.begin(), taken.end()};
}

}  // namespace Log
