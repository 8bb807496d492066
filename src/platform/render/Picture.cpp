#include "platform/render/Picture.h"

#include "platform/core/PerRun.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/gl/Painter.h"
#include "platform/render/window/GlWindow.h"

namespace Picture {
namespace {

PerRun<std::optional<Painter>> painter;

}  // namespace

Bitmap Take() {
    // Starting the driver is slow, so one context serves every run of the process.
    [[maybe_unused]] static const GlWindow* const context = new GlWindow(GlWindow::Offscreen{});
    if (!*painter) painter->emplace();
    return (*painter)->Paint().Read();
}

void Save(const std::filesystem::path& file) {
    ImageFiles::SavePng(Take(), file);
}

Cost LastCost() {
    return *painter ? (*painter)->LastCost() : Cost();
}

}  // namespace Picture
