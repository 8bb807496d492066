/*
 * Writes events as lines of JSON to a file that is set aside once it grows past a limit. Append
 * checks the consent and builds the line without the lock, then takes it for the file and the last
 * failure. The consent is atomic, so SetConsent can change it meanwhile.
 */
#include "platform/vendors/Journal.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr const char* ConsentKey = "AnalyticsConsent";
constexpr uintmax_t MaxBytes = 1 << 20;

}  // namespace

std::shared_ptr<Journal> Journal::MakeLocal() {
    return std::make_shared<Journal>(Application::Options().dataFolder / "analytics.jsonl");
}

// A player who has not chosen yet counts as consenting, since the stored number defaults to 1.
Journal::Journal(std::filesystem::path file)
    : file(std::move(file)), consent(Preferences::GetInt(ConsentKey, 1) != 0) {}

void Journal::Append(std::string_view receiver, const std::string& name, const EventParameters& parameters) {
    if (!consent) return;
    Node details = Node::Map();
    for (const auto& [key, value] : parameters) details.Add(key, value);
    const std::string line = WriteJson(Node::Map()
                                           .Add("to", Node::Text(std::string(receiver)))
                                           .Add("event", Node::Text(name))
                                           .Add("parameters", details));

    const std::scoped_lock held(lock);
    try {
        // The line that passes 1048576 bytes is still written, and moves away with the full file.
        if (Files::Append(file, line + '\n') > MaxBytes)
            Files::Move(file, std::filesystem::path(file) += ".old");
        // A success ends the streak, so the same error is warned of again if it returns.
        lastFailure.reset();
    } catch (const std::exception& error) {
        // The events are dropped: holding them back could only hold the game back.
        if (lastFailure != error.what()) Log::Warning("{}; the events are dropped", error.what());
        lastFailure = error.what();
    }
}

void Journal::SetConsent(bool given) {
    consent = given;
    Preferences::SetInt(ConsentKey, given);
}
