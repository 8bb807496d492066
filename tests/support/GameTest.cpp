/*
 * Starts and stops the game for each test and sorts its log into information and problems, each
 * handed out once.
 */
#include "support/GameTest.h"

#include "app/Register.h"

GameTest::GameTest() : types(GameTypes()) {
    // Drops what was logged before this test, so that it is not blamed for it.
    Log::Take();
    options.dataFolder = data.path;
    options.contentFolders = {content.path};
    options.seed = 1;
}

void GameTest::TearDown() {
    // Quitting first lets problems logged during shutdown count too.
    Quit();
    EXPECT_THAT(Problems(), IsEmpty());
}

void GameTest::Start(const std::string& objects) {
    Write("scenes/Test", "objects: " + objects);
    StartIn("Test");
}

void GameTest::StartIn(const std::string& scene) {
    options.scene = scene;
    // emplace destroys a running game before it builds the next.
    game.emplace(types, options, prepare);
}

std::string GameTest::Said() {
    ReadLog();
    return fmt::to_string(fmt::join(std::exchange(said, {}), " "));
}

std::vector<std::string> GameTest::Problems() {
    ReadLog();
    return std::exchange(problems, {});
}

void GameTest::ReadLog() {
    for (Log::Entry& entry : Log::Take())
        (entry.level == Log::Level::Info ? said : problems).push_back(std::move(entry.text));
}

std::string ErrorOf(const std::function<void()>& work) {
    try {
        work();
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}
