#pragma once

#include <functional>

/// Hands work from any thread to the game's.
namespace MainThread {

/// `step` runs early in the next frame, after those posted before it.
void Post(std::function<void()> step);

void RunPosted();
void DropPosted();

}  // namespace MainThread
