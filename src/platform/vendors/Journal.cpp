#include "platform/vendors/Journal.h"

#include <fstream>

#include "platform/core/Application.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr const char* ConsentKey = "AnalyticsConsent";
constexpr uintmax_t MaxBytes = 1 << 20;

}  // namespace

std::shared_ptr<Journal> Journal::MakeLocal() {
    return std::make_shared<Journal>(Application::Options().dataFolder / "analytics.jsonl");
}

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
    std::error_code missing;
    if (std::filesystem::file_size(file, missing) > MaxBytes && !missing) {
        std::filesystem::rename(file, std::filesystem::path(file) += ".old");
    }
    if (!(std::ofstream(file, std::ios::app) << line << '\n')) throw Error("Cannot write {}", file.string());
}

void Journal::SetConsent(bool given) {
    consent = given;
    Preferences::SetInt(ConsentKey, given);
}
