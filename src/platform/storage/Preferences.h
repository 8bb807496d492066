#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

/// Everything that is kept between runs: ints, floats and texts by key, in "preferences.json". The file is
/// written only between frames, so what one frame changes is stored together or not at all.
namespace Preferences {

// A key that is missing, or holds another kind, gives `fallback`. A value that the file holds but that cannot
// be read as asked gives way to the spare copy's, where that one can be: it is kept, and the next write mends
// the file. Either way it is reported once, naming the files and the key. A whole number is read as a float
// too.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// The same for a text that holds a record: `read` raises an `Error` for one that it cannot read. Answers
/// whether `read` took a text, the spare's perhaps.
bool ReadText(std::string_view key, const std::function<void(const std::string&)>& read);
/// Whatever the key holds, or none.
Value Get(std::string_view key);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has the changes written at the end of this frame, not up to a second later.
void Flush();
/// Returns once the write that is under way, if any, has ended.
void WaitForWrites();

// For `Application`.

/// Raises an error if the folder cannot be used, or another game is using it.
void Open(const std::filesystem::path& folder);
void WriteIfDue();
void Close();

}  // namespace Preferences
