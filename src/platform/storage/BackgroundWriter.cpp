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
    std::unique_lock held(lock);
    for (;;) {
        changed.wait(held, [&] { return waiting || closing; });
        if (!waiting) return;
        const std::string text = *std::exchange(waiting, std::nullopt);
        writing = true;
        held.unlock();
        const bool written = Guarded(nullptr, [&] { Files::Store(file, text); });
        held.lock();
        writing = false;
        failed = !written;
        changed.notify_all();
    }
}
