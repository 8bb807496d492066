#pragma once

#include "app/Register.h"
#include "playtest/Driver.h"

/// The game, started in a scene that a benchmark writes.
class Stage {
public:
    explicit Stage(const std::string& objects) {
        content.Write("scenes/Bench.yaml", "objects: " + objects);
        game.emplace(types, LaunchOptions{.contentFolders = {content.path}, .scene = "Bench", .seed = 1});
    }

    Driver* operator->() { return &*game; }

    TemporaryFolder content;

private:
    TypeRegistry types = GameTypes();
    std::optional<Driver> game;
};
