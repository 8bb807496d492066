#include "platform/storage/Files.h"

#include <cstring>
#include <fstream>
#include <mutex>

#include <fcntl.h>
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
    OpenFile(const fs::path& file, int flags)
        : descriptor(Step(file, [&] { return open(file.c_str(), flags | O_CLOEXEC, 0644); })) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    int descriptor;
};

fs::path KeepAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = Beside(file, fmt::format(".damaged-{}", number));
        if (fs::exists(aside)) continue;
        // The file keeps its name too until it is replaced: a missing one would mean a fresh start.
        fs::copy_file(file, aside);
        return aside;
    }
}

std::optional<std::string> MistakeIn(const fs::path& file,
                                     const std::function<void(const std::string&)>& parse) {
    const std::string text = Read(file);
    try {
        parse(text);
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !fs::is_regular_file(file)) throw Error("Cannot read {}", file.string());
    std::error_code unknown;
    const auto size = fs::file_size(file, unknown);
    if (unknown) return {std::istreambuf_iterator<char>(stream), {}};
    std::string text(size, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<size_t>(stream.gcount()));
    // The file may have grown since its size was taken.
    text.append(std::istreambuf_iterator<char>(stream), {});
    return text;
}

void Replace(const fs::path& file, std::string_view text) {
    const fs::path temporary = Beside(file, ".new");
    {
        const OpenFile out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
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
    if (!fs::exists(file)) return false;
    const auto mistake = MistakeIn(file, parse);
    if (!mistake) return true;

    const fs::path aside = KeepAside(file);
    const fs::path spare = Beside(file, ".spare");
    const bool recovered = fs::exists(spare) && !MistakeIn(spare, parse);
    Log::Warning("{} is damaged ({}) and is kept as {}; {}", file.filename().string(), *mistake,
                 aside.filename().string(), recovered ? "the last good copy is loaded" : "starting afresh");
    Guarded(nullptr, [&] { recovered ? Replace(file, Read(spare)) : void(fs::remove(file)); });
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
