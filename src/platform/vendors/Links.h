#pragma once

#include <functional>
#include <string>

/// Opens web links outside the game.
namespace Links {

/// Answers whether the link was taken.
using Opener = std::function<bool(const std::string& link)>;

/// A link that cannot be opened is logged.
void Open(const std::string& link);

/// For this run. Until one is set, as when there is no window, links are only noted in the log.
void SetOpener(Opener opener);
/// The opener of a real game. The system gets the link as one argument, and no shell sees it.
bool OpenInBrowser(const std::string& link);

}  // namespace Links
