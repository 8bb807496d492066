#pragma once

#include <gmock/gmock.h>

#include "platform/content/Content.h"
#include "platform/core/Scenes.h"
#include "playtest/Driver.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs the game on a content folder and a data folder of the test's own. The test fails if the game logs a
/// warning or an error that it does not take with `Problems`.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Adds a content file; `path` is without the ".yaml".
    void Write(const std::string& path, const std::string& yaml) { content.Write(path + ".yaml", yaml); }

    /// Starts the game, quitting it first if it runs, in a scene "Test" with this list of objects. No frame
    /// has run yet.
    void Start(const std::string& objects = "[]");
    /// The same with any scene. What was stored before is still there.
    void StartIn(const std::string& scene);
    void Quit() { game.reset(); }

    void Frames(int count = 1) { game->Frames(count); }
    void Wait(double seconds) { game->Wait(seconds); }
    /// The JSON of what a `playtest` command answers.
    std::string Ask(std::string_view command) { return WriteJson(game->Run(command)); }

    static Ref<SceneObject> Find(std::string_view path) { return Driver::Find(path); }
    template <class T>
    static Ref<T> Get(std::string_view path) {
        return Find(path)->Get<T>();
    }

    /// What was logged as information since last asked, joined by spaces.
    std::string Said();
    /// The warnings and errors since last asked.
    std::vector<std::string> Problems();

    /// The game's types; add a test's own before starting.
    TypeRegistry types;
    LaunchOptions options;
    /// Runs at each start, before any of the game's code.
    std::function<void()> prepare;
    TemporaryFolder content;
    TemporaryFolder data;
    std::optional<Driver> game;

private:
    void ReadLog();

    std::vector<std::string> said;
    std::vector<std::string> problems;
};

/// The text of the error that `work` raises; empty if it raises none.
std::string ErrorOf(const std::function<void()>& work);
