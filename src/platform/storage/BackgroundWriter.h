#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Stores one file on a thread of its own. Of texts that queue up, only the newest is written. Destroying it
/// waits for that one.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path file);
    ~BackgroundWriter();

    void Write(std::string text);
    void WaitUntilIdle();
    /// Whether a write has failed since this was last asked. The failure has been logged, once for as long as
    /// each try fails the same way.
    bool TakeFailure();

private:
    void Work();

    const std::filesystem::path file;
    std::mutex lock;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    bool writing = false;
    bool failed = false;
    bool closing = false;
    std::thread thread;
};
