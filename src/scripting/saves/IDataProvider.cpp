/*
 * Builds guarded reads and number access on top of a provider's `HasKey`, `GetString` and
 * `SetString`, so a store that handles only texts can keep numbers too; text that does not parse
 * as a number reads as the fallback.
 */
#include "scripting/saves/IDataProvider.h"

#include "platform/content/Type.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace Tessarin::Core {

void IDataProvider::Describe(Type<IDataProvider>& type) {
    type.Field("title", &IDataProvider::title).Field("description", &IDataProvider::description);
}

bool IDataProvider::ReadString(const std::string& key, const std::function<void(const std::string&)>& read) {
    if (!HasKey(key)) return false;
    // An `Error` from `read` ends here as the same answer that a missing key gives; exceptions of
    // unrelated types reach the caller.
    try {
        read(GetString(key, ""));
        return true;
    } catch (const Error& error) {
        Log::Warning("The stored record \"{}\" cannot be read: {}", key, error.what());
        return false;
    }
}

float IDataProvider::GetFloat(const std::string& key, float fallback) {
    return static_cast<float>(ParseNumber(GetString(key, "")).value_or(fallback));
}

int IDataProvider::GetInt(const std::string& key, int fallback) {
    const auto number = ParseInteger(GetString(key, ""));
    // A stored 3000000000 does not fit a 32-bit `int`, so it gives the fallback and not a wrapped
    // number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void IDataProvider::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

void IDataProvider::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

}  // namespace Tessarin::Core
