#include "platform/storage/Files.h"

#include <cstdio>
#include <mutex>
#include <set>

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

/// Files that could not be read, nor kept aside when that was found: the first write in their place keeps
/// them aside instead of replacing them.
std::mutex unreadLock;
std::set<fs::path> unread;

void HoldUnread(const fs::path& file) {
    const std::scoped_lock held(unreadLock);
    unread.insert(file);
}

bool TakeUnread(const fs::path& file) {
    const std::scoped_lock held(unreadLock);
    return unread.erase(file) > 0;
}

fs::path Beside(const fs::path& file, std::string_view ending) {
    return fs::path(file) += ending;
}

[[noreturn]] void FailToWrite(const fs::path& file) {
    throw Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
}

/// Runs one system call, again if a signal interrupts it, and answers its result: below 0 with `errno` set if
/// it failed.
template <class Call>
auto Retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

/// The same for a step of a write, which a test may make fail.
template <class Call>
auto Try(const fs::path& file, Call call) {
    if (const std::scoped_lock held(simulationLock); simulatedFailure && simulatedFailure()) {
        throw Error("Cannot write {}: simulated failure", file.string());
    }
    return Retried(call);
}

/// The same, raising an error if it fails.
template <class Call>
auto Step(const fs::path& file, Call call) {
    const auto result = Try(file, call);
    if (result < 0) FailToWrite(file);
    return result;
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
    if (S_ISLNK(mode)) return "it is a link";
    return "it is not a plain file";
}

/// Why the game may not write what the open file is, in place, if it may not: only a plain file of one name
/// is written, as a write through a second name lands wherever that name is.
std::optional<std::string> NotToBeWritten(const struct stat& about) {
    if (!S_ISREG(about.st_mode)) return KindOf(about.st_mode);
    if (about.st_nlink > 1) return "it has a second name";
    return std::nullopt;
}

void SyncFolderOf(const fs::path& file) {
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    Step(file, [&] { return fsync(folder.descriptor); });
}

/// Whether the file system refused a way of renaming that it does not know.
bool Unsupported() {
    return errno == EINVAL || errno == ENOSYS;
}

/// The first name `named.damaged-N` at which nothing stands.
fs::path FreeAside(const fs::path& named) {
    for (int number = 1;; ++number) {
        fs::path aside = Beside(named, fmt::format(".damaged-{}", number));
        if (!Present(aside)) return aside;
    }
}

/// Gives what stands at `current` the name `FreeAside(named)`, and answers it. Only a name changes: nothing
/// is opened, followed or copied, so this needs no right to read it.
fs::path MoveAside(const fs::path& current, const fs::path& named) {
    const fs::path aside = FreeAside(named);
    if (Try(aside, [&] {
            return renameat2(AT_FDCWD, current.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        }) != 0) {
        if (!Unsupported()) FailToWrite(aside);
        Step(aside, [&] { return rename(current.c_str(), aside.c_str()); });
    }
    return aside;
}

void WarnInTheWay(const fs::path& named, std::string_view why, const fs::path& aside) {
    Log::Warning("{} stands in the way ({}) and is kept as {}", named.filename().string(), why,
                 aside.filename().string());
}

/// Moves what stands at `file` out of the way of a write, with a warning. Left at the temporary name by a
/// write that was cut short, a file of the game's own goes without one.
void ClearTheWay(const fs::path& file) {
    struct stat about{};
    if (lstat(file.c_str(), &about) != 0) {
        if (errno == ENOENT) return;
        FailToWrite(file);
    }
    std::optional<std::string> why = NotToBeWritten(about);
    if (!why && (about.st_uid != geteuid() || (about.st_mode & S_IWUSR) == 0))
        why = "the game may not write it";
    if (!why) {
        Step(file, [&] { return unlink(file.c_str()); });
        return;
    }
    WarnInTheWay(file, *why, MoveAside(file, file));
}

/// Renames `from` to `to`. Whatever stands at `to` but a plain file of one name, a link or a pipe as much as
/// a directory, is swapped out at once, so that `to` is never missing, and kept aside with a warning: a
/// rename over it would drop it without a word, and it may be how the player keeps the file.
void PutInPlace(const fs::path& from, const fs::path& to) {
    struct stat about{};
    std::optional<std::string> why;
    if (lstat(to.c_str(), &about) == 0) why = NotToBeWritten(about);
    if (!why) {
        if (Try(to, [&] { return rename(from.c_str(), to.c_str()); }) == 0) return;
        // A directory came in the meantime.
        if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) FailToWrite(to);
        why = "it is a directory";
    }
    const int swapped =
        Try(to, [&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE); });
    if (swapped == 0) {
        WarnInTheWay(to, *why, MoveAside(from, to));
        return;
    }
    if (!Unsupported()) FailToWrite(to);
    // The file system cannot swap names: what stands there goes first, and `to` is missing until the rename.
    WarnInTheWay(to, *why, MoveAside(to, to));
    Step(to, [&] { return rename(from.c_str(), to.c_str()); });
}

/// Creates `file` afresh with `text`, synced; raises an error if anything stands there. One that it fails
/// to fill is removed again: at a free name, each try would leave one more.
void WriteNew(const fs::path& file, std::string_view text) {
    const OpenFile out(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    try {
        while (!text.empty())
            text.remove_prefix(Step(file, [&] { return write(out.descriptor, text.data(), text.size()); }));
        Step(file, [&] { return fsync(out.descriptor); });
    } catch (...) {
        unlink(file.c_str());
        throw;
    }
}

/// Puts `text` in place of whatever stands at `file`, which is kept as `file.damaged-N`; answers that name.
/// The two swap names in one step, so a kill leaves either the old file or the new one at `file`, never none:
/// a missing file would mean a fresh start. Nothing fails once they are swapped, as what stood at `file` must
/// not then be kept aside a second time in place of the new file; the next write syncs the folder.
fs::path ReplaceKeepingAside(const fs::path& file, std::string_view text) {
    const fs::path aside = FreeAside(file);
    WriteNew(aside, text);
    try {
        if (Try(file, [&] {
                return renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
            }) == 0) {
            return aside;
        }
        if (!Unsupported()) FailToWrite(file);
    } catch (...) {
        unlink(aside.c_str());
        throw;
    }
    // The file system cannot swap names: the file goes aside first, and a kill before it is replaced starts
    // afresh.
    Step(aside, [&] { return unlink(aside.c_str()); });
    const fs::path kept = MoveAside(file, file);
    Replace(file, text);
    return kept;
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

/// "is kept as NAME", or why it cannot be. `read` tells whether the file's text was read.
std::string KeptAside(const fs::path& file, bool read, const std::function<fs::path()>& keep) {
    try {
        return "is kept as " + keep().filename().string();
    } catch (const std::exception& error) {
        if (!read) HoldUnread(file);
        return fmt::format("cannot be kept aside ({})", error.what());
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
    if (TakeUnread(file) && Present(file)) {
        fs::path aside;
        try {
            aside = ReplaceKeepingAside(file, text);
        } catch (...) {
            HoldUnread(file);
            throw;
        }
        Log::Warning("{} could not be read and is kept as {}", file.filename().string(),
                     aside.filename().string());
        SyncFolderOf(file);
        return;
    }
    const fs::path temporary = Beside(file, ".new");
    // Never an existing file truncated: a second name could lead anywhere, and a pipe would hold the write,
    // and the start that waits on it, for ever.
    ClearTheWay(temporary);
    WriteNew(temporary, text);
    PutInPlace(temporary, file);
    SyncFolderOf(file);
}

uintmax_t Append(const fs::path& file, std::string_view text) {
    for (bool cleared = false;; cleared = true) {
        const int descriptor =
            open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0644);
        struct stat about{};
        std::optional<std::string> why;
        if (descriptor >= 0) {
            const OpenFile out(descriptor);
            if (fstat(descriptor, &about) != 0) FailToWrite(file);
            why = NotToBeWritten(about);
            if (!why) {
                for (std::string_view left = text; !left.empty();) {
                    const ssize_t count =
                        Retried([&] { return write(descriptor, left.data(), left.size()); });
                    if (count < 0) FailToWrite(file);
                    left.remove_prefix(static_cast<size_t>(count));
                }
                return static_cast<uintmax_t>(about.st_size) + text.size();
            }
        } else {
            const int failure = errno;
            // Nothing stands there, so the folder itself cannot be written.
            if (lstat(file.c_str(), &about) != 0) FailToWrite(file);
            why = S_ISREG(about.st_mode) ? std::generic_category().message(failure) : KindOf(about.st_mode);
        }
        if (cleared) throw Error("Cannot write {}: {}", file.string(), *why);
        WarnInTheWay(file, *why, MoveAside(file, file));
    }
}

void Move(const fs::path& from, const fs::path& to) {
    PutInPlace(from, to);
}

void Store(const fs::path& file, std::string_view text) {
    Replace(file, text);
    Replace(Beside(file, ".spare"), text);
}

bool Recall(const fs::path& file, const std::function<void(const std::string&)>& parse) {
    TakeUnread(file);
    if (!Present(file)) return false;
    std::optional<std::string> text;
    const auto mistake = MistakeIn(file, parse, text);
    if (!mistake) return true;

    const fs::path spare = Beside(file, ".spare");
    const bool hasSpare = Present(spare);
    std::optional<std::string> spareText, spareMistake;
    if (hasSpare) spareMistake = MistakeIn(spare, parse, spareText);
    const bool recovered = hasSpare && !spareMistake;
    // A spare that could not be read may hold progress too, so the first save must not replace it. It goes
    // before the file: with the file gone first, a kill would start afresh and the next save replace it.
    std::string spareKept;
    if (spareMistake && !spareText) {
        spareKept = fmt::format("; {} cannot be read ({}) and {}", spare.filename().string(), *spareMistake,
                                KeptAside(spare, false, [&] { return MoveAside(spare, spare); }));
    }
    const std::string kept = KeptAside(file, text.has_value(), [&] {
        return recovered ? ReplaceKeepingAside(file, *spareText) : MoveAside(file, file);
    });
    Log::Warning("{} is damaged ({}) and {}{}; {}", file.filename().string(), *mistake, kept, spareKept,
                 recovered ? "the last good copy is loaded" : "starting afresh");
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
