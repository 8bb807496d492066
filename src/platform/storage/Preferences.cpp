#include "platform/storage/Preferences.h"

#include <functional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/content/Node.h"
#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/core/Time.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace Preferences {
namespace {

using Stored = std::variant<int, float, std::string>;
using Table = std::map<std::string, Stored, std::less<>>;

/// What a file holds: the values that can be read, and why each of the others cannot, in the file's order.
struct Contents {
    Table table;
    std::vector<std::pair<std::string, std::string>> unreadable;
};

/// Why a value cannot be read as the caller asks, or none if it can.
using Mistake = std::function<std::optional<std::string>(const Stored&)>;

struct Store {
    ~Store() {
        writer.reset();
        if (folderLock >= 0) close(folderLock);
    }

    Table table;
    /// The spare copy as it stood at the start, for a value of the file that cannot be read as asked.
    Contents spare;
    /// Why the spare gives nothing at all, if it does.
    std::string spareMistake;
    /// The keys that still hold what the file held. A value that the game itself stored is never damage,
    /// whatever kind is asked of it, and each key is looked at in the spare at most once a run.
    std::set<std::string, std::less<>> loaded;
    /// The keys that neither copy could give, which were reported: they stay so until the game stores them.
    std::set<std::string, std::less<>> readInNeither;
    std::string fileName;
    std::string spareName;
    int folderLock = -1;
    std::unique_ptr<BackgroundWriter> writer;
    /// The frame at whose end the changes are written, if there are any.
    std::optional<int64_t> dueFrame;
};
PerRun<Store> store;

void MarkChanged() {
    // A few frames short of a second, to leave the write itself some time.
    constexpr int Delay = Time::FramesPerSecond - 6;
    if (!store->dueFrame) store->dueFrame = Time::Frame() + Delay;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = store->table.find(key);
    return found == store->table.end() ? nullptr : std::get_if<T>(&found->second);
}

void Drop(std::set<std::string, std::less<>>& keys, std::string_view key) {
    if (const auto found = keys.find(key); found != keys.end()) keys.erase(found);
}

void Forget(std::string_view key) {
    Drop(store->loaded, key);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    store->table.insert_or_assign(std::string(key), std::move(value));
    Forget(key);
    Drop(store->readInNeither, key);
    MarkChanged();
}

std::string KindOf(const Stored& value) {
    constexpr const char* Kinds[] = {"a whole number", "a number with a point", "a text"};
    return Kinds[value.index()];
}

/// Why the spare's value for `key` cannot be read, where it has none that `mistake` lets by.
std::string SpareMistake(std::string_view key, const Mistake& mistake) {
    if (const auto found = store->spare.table.find(key); found != store->spare.table.end())
        return mistake(found->second).value_or("");
    const auto dropped = std::ranges::find(store->spare.unreadable, key,
                                           [](const auto& entry) { return std::string_view(entry.first); });
    if (dropped != store->spare.unreadable.end()) return dropped->second;
    return store->spareMistake.empty() ? "it is not there" : store->spareMistake;
}

/// The spare's value in place of the file's, which cannot be read because `why`, if the spare's can be; it
/// is kept, so that the next write mends the file and does not spread the damage into the spare.
const Stored* FromSpare(std::string_view key, std::string_view why, const Mistake& mistake) {
    Forget(key);
    const auto spare = store->spare.table.find(key);
    std::optional<std::string> spareWhy = spare == store->spare.table.end()
                                              ? std::optional(SpareMistake(key, mistake))
                                              : mistake(spare->second);
    if (spareWhy) {
        Log::Warning("The preference \"{}\" cannot be read in {} ({}) nor in {} ({})", key, store->fileName,
                     why, store->spareName, *spareWhy);
        store->readInNeither.emplace(key);
        return nullptr;
    }
    Log::Warning("The preference \"{}\" in {} cannot be read ({}); the one in {} is used", key,
                 store->fileName, why, store->spareName);
    MarkChanged();
    return &(store->table.insert_or_assign(std::string(key), spare->second).first->second);
}

/// The value at `key` as the caller can read it: the file's, or the spare's where only that one can be.
const Stored* Readable(std::string_view key, const Mistake& mistake) {
    const auto found = store->table.find(key);
    if (found == store->table.end()) return nullptr;
    const std::optional<std::string> why = mistake(found->second);
    if (!why) return &found->second;
    return store->loaded.contains(key) ? FromSpare(key, *why, mistake) : nullptr;
}

/// A mistake for any value that does not hold `T`.
template <class... T>
Mistake Holds(std::string_view asked) {
    return [asked](const Stored& value) -> std::optional<std::string> {
        if ((std::holds_alternative<T>(value) || ...)) return std::nullopt;
        return fmt::format("it is {}, not {}", KindOf(value), asked);
    };
}

/// A float always has a point or an exponent, which is what tells it from an int.
std::string Serialise(const Table& table) {
    const auto write = []<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) return WriteJson(Node::Text(value));
        if constexpr (std::same_as<T, int>) return std::to_string(value);
        if constexpr (std::same_as<T, float>) {
            const std::string text = fmt::format("{}", value);
            return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
        }
    };
    std::vector<std::string> lines;
    for (const auto& [key, value] : table) lines.push_back(write(key) + ": " + std::visit(write, value));
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

float Finite(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -Largest, Largest));
}

Contents Parse(const std::string& text) {
    const Node file = ParseJson(text);
    if (!file.IsMap()) file.FailExpecting("a map");
    Contents contents;
    Table& table = contents.table;
    for (size_t i = 0; i < file.keys.size(); ++i) {
        const Node& node = file.items[i];
        const auto number = ParseNumber(node.text);
        const auto drop = [&](std::string_view why) {
            contents.unreadable.emplace_back(file.keys[i], fmt::format("it is {}", why));
        };
        if (node.quoted) {
            table[file.keys[i]] = node.text;
        } else if (!number) {
            drop("neither a number nor a text");
        } else if (node.text.find_first_of(".eE") != std::string::npos) {
            table[file.keys[i]] = Finite(*number);
        } else if (const auto integer = ParseInteger(node.text);
                   integer && *integer >= INT_MIN && *integer <= INT_MAX) {
            table[file.keys[i]] = static_cast<int>(*integer);
        } else {
            // Only an int is ever stored without a point, so a larger one is damage, not a float.
            drop("a whole number out of range");
        }
    }
    return contents;
}

void ReadSpare(const std::filesystem::path& spare) {
    store->spareName = spare.filename().string();
    std::error_code absent;
    if (!std::filesystem::exists(std::filesystem::symlink_status(spare, absent))) return;
    try {
        store->spare = Parse(Files::Read(spare));
    } catch (const Error&) {
        store->spareMistake = "that copy cannot be read";
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Stored* value = Readable(key, Holds<int>("a whole number"));
    return value ? std::get<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // A whole number is a sound way to write a number with a point.
    const Stored* value = Readable(key, Holds<float, int>("a number"));
    if (!value) return fallback;
    return std::holds_alternative<int>(*value) ? static_cast<float>(std::get<int>(*value))
                                               : std::get<float>(*value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Stored* value = Readable(key, Holds<std::string>("a text"));
    return value ? std::get<std::string>(*value) : std::string(fallback);
}

bool ReadText(std::string_view key, const std::function<void(const std::string&)>& read) {
    const bool fromFile = store->loaded.contains(key);
    const Mistake holdsText = Holds<std::string>("a text");
    std::optional<std::string> unread;
    const Stored* value = Readable(key, [&](const Stored& value) {
        std::optional<std::string> why = holdsText(value);
        if (why) return why;
        try {
            read(std::get<std::string>(value));
        } catch (const Error& error) {
            why = unread = error.what();
        }
        return why;
    });
    // A text that the game stored itself and cannot read is no damage to the file, but a mistake all the
    // same.
    if (!value && !fromFile && unread && !store->readInNeither.contains(key))
        Log::Warning("The preference \"{}\" cannot be read ({})", key, *unread);
    return value != nullptr;
}

Value Get(std::string_view key) {
    const auto found = store->table.find(key);
    return found == store->table.end() ? Value()
                                       : std::visit([](const auto& v) { return Value(v); }, found->second);
}

bool HasKey(std::string_view key) {
    return store->table.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, Finite(value));
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Forget(key);
    if (store->table.erase(std::string(key)) > 0) MarkChanged();
}

void DeleteAll() {
    store->table.clear();
    store->loaded.clear();
    MarkChanged();
}

void Flush() {
    if (store->dueFrame) store->dueFrame = Time::Frame();
}

void WaitForWrites() {
    if (store->writer) store->writer->WaitUntilIdle();
}

void Open(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    store->folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (store->folderLock < 0) throw Error("The data folder {} cannot be used", folder.string());
    if (flock(store->folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Error("Another Siren Shift is already running on the data folder {}", folder.string());
    }
    const std::filesystem::path file = folder / "preferences.json";
    std::vector<std::pair<std::string, std::string>> unreadable;
    Files::Recall(file, [&](const std::string& text) {
        Contents contents = Parse(text);
        store->table = std::move(contents.table);
        unreadable = std::move(contents.unreadable);
    });
    ReadSpare(std::filesystem::path(file) += ".spare");
    store->fileName = file.filename().string();
    for (const auto& entry : store->table) store->loaded.insert(entry.first);
    // These cannot be read as any kind, so they are looked at in the spare now, before a write could lose it.
    for (const auto& [key, why] : unreadable) FromSpare(key, why, [](const Stored&) { return std::nullopt; });
    store->writer = std::make_unique<BackgroundWriter>(file);
}

void WriteIfDue() {
    if (!store->writer) return;
    if (store->writer->TakeFailure()) MarkChanged();
    if (!store->dueFrame || *store->dueFrame > Time::Frame()) return;
    store->dueFrame.reset();
    store->writer->Write(Serialise(store->table));
}

void Close() {
    if (!store->writer) return;
    WaitForWrites();
    if (store->writer->TakeFailure() || store->dueFrame) store->writer->Write(Serialise(store->table));
    store->writer.reset();
}

}  // namespace Preferences
