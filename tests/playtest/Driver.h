#pragma once

#include "platform/content/Node.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/input/KeyCode.h"
#include "playtest/TemporaryFolder.h"

/// Runs the real game with no window and no waiting. The wall clock follows the frames and the culture is the
/// invariant one. Points are fractions of the screen from the bottom left. Destroying it quits the game.
class Driver {
public:
    /// With no data folder in `options`, it uses a temporary one. `prepare` is as for `Application`.
    Driver(const TypeRegistry& types, LaunchOptions options, const std::function<void()>& prepare = {});

    void Frames(int count = 1);
    /// Every frame that it has run, those too in which the game was paused or covered and its own count of
    /// frames stood still.
    int64_t FramesRun() const { return framesRun; }
    void Wait(double seconds);
    /// Runs frames until `holds`; false if that takes more than `seconds`.
    bool WaitUntil(const std::function<bool()>& holds, double seconds = 10);

    // Each of these is followed by one frame.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Key(KeyCode key, bool down);

    void Tap(Vec2 point);
    /// Where the object is. Raises an error if that is not on the screen.
    void Tap(std::string_view path);

    /// Nothing for an object that no camera has in front of it.
    static std::optional<Vec2> OnScreen(Ref<SceneObject> object);

    /// By any ending of its path that fits one object, active or not. Of several, the one that is active, or
    /// the Nth for an ending "#N".
    static Ref<SceneObject> Find(std::string_view path);

    /// One line of the `playtest` language. Raises an error where that answers with one.
    Node Run(std::string_view line);

private:
    void ReportFinger(Vec2 point, bool down);

    TemporaryFolder scratch;
    Application application;
    Vec2 finger;
    bool fingerDown = false;
    int64_t framesRun = 0;
};
