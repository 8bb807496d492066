#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/vendors/Analytics.h"

/// Where the local services write their events, a line each. Any thread may append.
class Journal {
public:
    static std::shared_ptr<Journal> MakeLocal();
    explicit Journal(std::filesystem::path file);

    /// A full file is set aside in place of the one before it. What cannot be written is dropped, with a
    /// warning once for as long as each try fails the same way.
    void Append(std::string_view receiver, const std::string& name, const EventParameters& parameters = {});

    /// The player's choice, which is kept; without it nothing is written. For the game's thread.
    void SetConsent(bool given);

private:
    const std::filesystem::path file;
    std::mutex lock;
    std::atomic<bool> consent;
    std::optional<std::string> lastFailure;
};
