#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The files that the game keeps. Every failure is raised as an error that names the file. Any thread may
/// call these.
namespace Files {

/// Only a regular file of up to 64 MiB is read; anything else is an error at once, never a wait on a pipe.
std::string Read(const std::filesystem::path& file);

/// Whatever fails, and wherever the machine stops, the file holds all of the old text or all of the new. What
/// stands at the temporary name beside it, or anything but a plain file of one name in its place, is kept
/// aside with a warning.
void Replace(const std::filesystem::path& file, std::string_view text);

/// Adds `text` at the end of the file, creating it if need be, and answers the file's size after. Only a
/// plain file of one name is written; whatever else stands there is kept aside with a warning first. Nothing
/// is followed or waited on.
uintmax_t Append(const std::filesystem::path& file, std::string_view text);

/// Renames `from` to `to`, in place of whatever stands there; anything but a plain file of one name there is
/// kept aside with a warning.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces the file, then its spare copy.
void Store(const std::filesystem::path& file, std::string_view text);

/// Hands what `Store` wrote to `parse`, and answers whether there was anything. A file that cannot be read,
/// or that `parse` raises an error for, is reported and kept aside under a second name where it can be, and
/// the spare copy takes its place; a spare that cannot be read beside it is kept aside too.
bool Recall(const std::filesystem::path& file, const std::function<void(const std::string&)>& parse);

/// Removes the file and its spare copy.
void Discard(const std::filesystem::path& file);

/// For tests: `fails` is asked before each step of a `Replace` or of keeping a file aside, and that step
/// fails if it answers true.
void SimulateFailures(std::function<bool()> fails);

}  // namespace Files
