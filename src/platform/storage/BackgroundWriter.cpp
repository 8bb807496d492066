#include "platform/storage/BackgroundWriter.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

BackgroundWriter::BackgroundWriter(std::filesystem::path file)
    : file(std::move(file)), thread([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::scoped_lock held(lock);
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWriter::Write(std::string text) {
    const std::scoped_lock held(lock);
    waiting = std::move(text);
    changed.notify_all();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock held(lock);
    changed.wait(held, [&] { return !waiting && !writing; });
}

bool BackgroundWriter::TakeFailure() {
    const std::scoped_lock held(lock);
    return std::exchange(failed, false);
}

void BackgroundWriter::Work() {
    // A failure that stays, such as a folder in the file's place, comes back with every try, about once a
    // second: logged each time, it would soon push the warning that tells why out of the log.
    std::optional<std::string> lastFailure;
    std::unique_lock held(lock);
    for (;;) {
        changed.wait(held, [&] { return waiting || closing; });
        if (!waiting) return;
        const std::string text = *std::exchange(waiting, std::nullopt);
        writing = true;
        held.unlock();
        std::optional<std::string> failure;
        try {
            Files::Store(file, text);
        } catch (const std::exception& error) {
            failure = error.what();
            if (failure != lastFailure) Log::Failure(nullptr, error);
        }
        lastFailure = failure;
        held.lock();
        writing = false;
        failed = failure.has_value();
        changed.notify_all();
    }
}
