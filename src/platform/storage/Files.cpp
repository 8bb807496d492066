#include "platform/storage/Files.h"

#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

std::mutex simulationLock;
std::function<bool()> simulatedFailure;

fs::path Beside(const fs::path& file, std::string_view ending) {
    return fs::path(file) += ending;
}

/// Runs one system call, again if a signal interrupts it.
template <class Call>
auto Step(const fs::path& file, Call call) {
    if (const std::scoped_lock held(simulationLock); simulatedFailure && simulatedFailure()) {
        throw Error("Cannot write {}: simulated failure", file.string());
    }
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR)
            throw Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    }
}

struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const fs::path& file, int flags)
        : descriptor(Step(file, [&] { return open(file.c_str(), flags | O_CLOEXEC, 0644); })) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    int descriptor;
};

/// Reading stops here: nothing that the game writes or ships comes near it, so a file that does is damaged.
constexpr size_t Largest = size_t{64} << 20;

[[noreturn]] void FailToRead(const fs::path& file, std::string_view why) {
    throw Error("Cannot read {}: {}", file.string(), why);
}

/// Whether anything stands at the path, a link to nowhere included. One that cannot be looked at counts.
bool Present(const fs::path& path) {
    struct stat about{};
    return lstat(path.c_str(), &about) == 0 || errno != ENOENT;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a plain file";
}

/// Keeps what stands at `file` under a new name beside it too, and answers that name. The file keeps its own
/// name until it is replaced: a missing one would mean a fresh start. `text` is what was read of it, if any.
fs::path KeepAside(const fs::path& file, const std::optional<std::string>& text) {
    for (int number = 1;; ++number) {
        const fs::path aside = Beside(file, fmt::format(".damaged-{}", number));
        if (struct stat about{}; lstat(aside.c_str(), &about) == 0) continue;
        if (errno != ENOENT)
            throw Error("Cannot write {}: {}", aside.string(), std::generic_category().message(errno));
        if (text) {
            Replace(aside, *text);
        } else if (fs::is_directory(fs::symlink_status(file))) {
            throw Error("a directory is left where it stands");
        } else {
            // What could not be read gets a second name: a link stays a link, and nothing is opened.
            Step(aside, [&] { return linkat(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), 0); });
        }
        return aside;
    }
}

/// What is wrong with the file, if anything. `text` is what was read of it.
std::optional<std::string> MistakeIn(const fs::path& file,
                                     const std::function<void(const std::string&)>& parse,
                                     std::optional<std::string>& text) {
    try {
        text = Read(file);
        parse(*text);
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace

std::string Read(const fs::path& file) {
    // Not blocking on a pipe, whenever it was put there; the kind is asked of what was opened.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) FailToRead(file, std::generic_category().message(errno));
    const OpenFile in(descriptor);
    struct stat about{};
    if (fstat(descriptor, &about) != 0) FailToRead(file, std::generic_category().message(errno));
    if (!S_ISREG(about.st_mode)) FailToRead(file, KindOf(about.st_mode));
    const auto tooLarge = [&] { FailToRead(file, fmt::format("it is larger than {} MiB", Largest >> 20)); };
    if (static_cast<uint64_t>(about.st_size) > Largest) tooLarge();
    std::string text;
    // The file may grow while it is read.
    text.reserve(static_cast<size_t>(about.st_size));
    for (char buffer[1 << 16];;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) FailToRead(file, std::generic_category().message(errno));
        if (text.size() + static_cast<size_t>(count) > Largest) tooLarge();
        text.append(buffer, static_cast<size_t>(count));
    }
}

void Replace(const fs::path& file, std::string_view text) {
    const fs::path temporary = Beside(file, ".new");
    {
        // Whatever else stands at the temporary name is refused, not written through: a link could lead
        // anywhere, and a pipe would hold the write, and the start that waits on it, for ever.
        const OpenFile out(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
        if (struct stat about{}; fstat(out.descriptor, &about) == 0 && !S_ISREG(about.st_mode))
            throw Error("Cannot write {}: {}", temporary.string(), KindOf(about.st_mode));
        while (!text.empty())
            text.remove_prefix(Step(file, [&] { return write(out.descriptor, text.data(), text.size()); }));
        Step(file, [&] { return fsync(out.descriptor); });
    }
    Step(file, [&] { return rename(temporary.c_str(), file.c_str()); });
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    Step(file, [&] { return fsync(folder.descriptor); });
}

void Store(const fs::path& file, std::string_view text) {
    Replace(file, text);
    Replace(Beside(file, ".spare"), text);
}

bool Recall(const fs::path& file, const std::function<void(const std::string&)>& parse) {
    if (!Present(file)) return false;
    std::optional<std::string> text;
    const auto mistake = MistakeIn(file, parse, text);
    if (!mistake) return true;

    std::string kept;
    bool keptAside = false;
    try {
        kept = "is kept as " + KeepAside(file, text).filename().string();
        keptAside = true;
    } catch (const std::exception& error) {
        kept = fmt::format("cannot be kept aside ({})", error.what());
    }
    const fs::path spare = Beside(file, ".spare");
    std::optional<std::string> spareText;
    const bool recovered = Present(spare) && !MistakeIn(spare, parse, spareText);
    Log::Warning("{} is damaged ({}) and {}; {}", file.filename().string(), *mistake, kept,
                 recovered ? "the last good copy is loaded" : "starting afresh");
    // What could not be kept aside stays where it is until a save replaces it.
    if (keptAside) Guarded(nullptr, [&] { recovered ? Replace(file, *spareText) : void(fs::remove(file)); });
    return recovered;
}

void Discard(const fs::path& file) {
    fs::remove(Beside(file, ".spare"));
    fs::remove(file);
}

void SimulateFailures(std::function<bool()> fails) {
    const std::scoped_lock held(simulationLock);
    simulatedFailure = std::move(fails);
}

}  // namespace Files
