#include "platform/vendors/Links.h"

#include <SDL_misc.h>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"

namespace Links {
namespace {

PerRun<Opener> current;

}  // namespace

void Open(const std::string& link) {
    if (!*current) return Log::Info("Link: {}", link);
    if (!(*current)(link)) Log::Warning("The link \"{}\" cannot be opened", link);
}

void SetOpener(Opener opener) {
    *current = std::move(opener);
}

bool OpenInBrowser(const std::string& link) {
    // The program that opens links would take a leading dash for an option.
    return !link.empty() && !link.starts_with('-') && SDL_OpenURL(link.c_str()) == 0;
}

}  // namespace Links
