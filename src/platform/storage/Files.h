#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Whole files. Every failure is raised as an error that names the file. Any thread may call these.
namespace Files {

/// Only a regular file of up to 64 MiB is read; anything else is an error at once, never a wait on a pipe.
std::string Read(const std::filesystem::path& file);

/// Whatever fails, and wherever the machine stops, the file holds all of the old text or all of the new.
void Replace(const std::filesystem::path& file, std::string_view text);

/// Replaces the file, then its spare copy.
void Store(const std::filesystem::path& file, std::string_view text);

/// Hands what `Store` wrote to `parse`, and answers whether there was anything. A file that cannot be read,
/// or that `parse` raises an error for, is reported and kept aside where it can be, and the spare copy takes
/// its place.
bool Recall(const std::filesystem::path& file, const std::function<void(const std::string&)>& parse);

/// Removes the file and its spare copy.
void Discard(const std::filesystem::path& file);

/// For tests: `fails` is asked before each step of a `Replace`, and that step fails if it answers true.
void SimulateFailures(std::function<bool()> fails);

}  // namespace Files
