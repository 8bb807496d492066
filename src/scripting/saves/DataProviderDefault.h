/*
 * Passes the calls of the provider interface straight to `Preferences` and holds no state of its
 * own. It also overrides the methods that the base class builds from `GetString` and `SetString`,
 * so numbers go through the typed calls of `Preferences` instead of being turned into text here.
 */
#pragma once

#include "platform/storage/Preferences.h"
#include "scripting/saves/IDataProvider.h"

namespace Tessarin::Core {

/// Keeps everything in the preferences.
class DataProviderDefault final : public IDataProvider {
public:
    using Key = const std::string&;

    std::string GetString(Key key, const std::string& fallback) override {
        return Preferences::GetString(key, fallback);
    }
    void SetString(Key key, const std::string& value) override { Preferences::SetString(key, value); }
    void DeleteAll() override { Preferences::DeleteAll(); }
    void DeleteKey(Key key) override { Preferences::DeleteKey(key); }
    bool HasKey(Key key) override { return Preferences::HasKey(key); }
    // The base version with its catch is bypassed, so how a failing `read` is handled is up to
    // `ReadText`.
    bool ReadString(Key key, const std::function<void(const std::string&)>& read) override {
        return Preferences::ReadText(key, read);
    }
    float GetFloat(Key key, float fallback) override { return Preferences::GetFloat(key, fallback); }
    int GetInt(Key key, int fallback) override { return Preferences::GetInt(key, fallback); }
    void SetFloat(Key key, float value) override { Preferences::SetFloat(key, value); }
    void SetInt(Key key, int value) override { Preferences::SetInt(key, value); }
};

}  // namespace Tessarin::Core
