#include "platform/storage/Preferences.h"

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

struct Store {
    ~Store() {
        writer.reset();
        if (folderLock >= 0) close(folderLock);
    }

    Table table;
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

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    store->table.insert_or_assign(std::string(key), std::move(value));
    MarkChanged();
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

Table Parse(const std::string& text) {
    const Node file = ParseJson(text);
    if (!file.IsMap()) file.FailExpecting("a map");
    Table table;
    for (size_t i = 0; i < file.keys.size(); ++i) {
        const Node& node = file.items[i];
        const auto number = ParseNumber(node.text);
        const auto drop = [&](std::string_view why) {
            Log::Warning("The preference \"{}\" is {}, and is dropped", file.keys[i], why);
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
    return table;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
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
    if (store->table.erase(std::string(key)) > 0) MarkChanged();
}

void DeleteAll() {
    store->table.clear();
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
    Files::Recall(file, [](const std::string& text) { store->table = Parse(text); });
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
