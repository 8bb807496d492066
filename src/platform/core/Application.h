#pragma once

#include <functional>

#include "platform/core/LaunchOptions.h"

class TypeRegistry;

/// One run of the game, from its first scene to quitting. There is at most one at a time; whoever makes it
/// calls `RunFrame` sixty times for each second of play. Destroying it quits.
class Application {
public:
    /// `prepare` runs before any of the game's code, to set the clock, the culture and the like. Raises an
    /// error if the data folder cannot be used or the first scene cannot be loaded.
    Application(const TypeRegistry& types, LaunchOptions options, const std::function<void()>& prepare = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// While the game is paused a frame does nothing, and no time passes.
    void RunFrame();

    /// Losing the focus also pauses the game.
    static void SetFocused(bool focused);
    /// While something covers the game, it is paused and has lost the focus too. Each frame then only serves
    /// the interface and calls `eachFrame`. An empty one takes the cover away.
    static void SetCover(std::function<void()> eachFrame);
    static bool IsPaused();

    /// Asks whoever runs the frames to stop.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// True from just before the `WhenQuitting` hooks.
    static bool IsQuitting();

    /// With the data folder filled in.
    static const LaunchOptions& Options();
    static const TypeRegistry& Types();

private:
    static void Start(const std::function<void()>& prepare);
    static void RunPhysicsStep();
    static void RunCoveredFrame();
    static void NotifyPause(bool wasPaused);
    static void Quit();
};
