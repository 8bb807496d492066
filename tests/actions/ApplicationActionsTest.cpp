/*
 * Checks the actions that reach beyond one object: scene loading, saved games and the settings of
 * the whole application. Actions run in sequence, and a later action in the same list often serves
 * as the witness that an earlier one has ended. Results are read from what was said, from
 * variables or from the global state.
 */
#include "actions/LeafTest.h"
#include "platform/core/Time.h"
#include "platform/render/Cursor.h"
#include "platform/render/Quality.h"
#include "platform/vendors/Links.h"
#include "scripting/saves/SaveLoadManager.h"

using ApplicationActions = LeafTest;
using Tessarin::SaveLoadManager;

TEST_F(ApplicationActions, WaitForScenesToComeAndGo) {
    Write("scenes/Other", "objects: [{name: Guest, components: [HookPlayer]}]");
    const std::string greet = ", ActionDebugName: {_object: Player}";
    for (const std::string async : {"false", "true"}) {
        // A single Guest proves both waits: the first greeting finds the player of the loaded
        // scene, and the second finds none, as the scene has gone by then.
        Perform("ActionLoadScene: {sceneName: Other, mode: Additive, async: " + async + "}" + greet +
                ", ActionUnloadSceneAsync: Other" + greet);
        EXPECT_EQ(Said(), "Guest");

        // A scene that cannot be found is reported once, and the action after it still runs.
        Perform("ActionLoadScene: {sceneName: Nowhere, async: " + async + "}, ActionDebugMessage: on");
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Nowhere")));
        EXPECT_EQ(Said(), "on");
    }
    Begin("ActionLoadScene: Other");
    Frames();
    EXPECT_EQ(Ask("scene"), R"("Other")");
}

TEST_F(ApplicationActions, SaveLoadAndDeleteProfiles) {
    Write(GlobalsPath, DefiningGlobals("{name: N, type: Number, value: 0}"));
    // Nothing has been saved yet, so this load has to end at once instead of waiting.
    Begin("ActionLoadLastGame");
    EXPECT_FALSE(IsBusy());

    // N goes from 0 to 1 and is saved under profile 3, which the cases below try to get back.
    Perform(
        "ActionVariableAdd: {variable: {global: N}}, ActionSaveGame: {useCurrentProfile: false, "
        "selectProfile: 3}");
    EXPECT_EQ(SaveLoadManager::ActiveProfile(), 3);

    // A value of 1 means that the save was found; 0 is the starting value. The case that deletes
    // has to stay last, because the others need the save.
    const std::pair<const char*, const char*> cases[] = {
        {"ActionLoadGame", "0"},
        {"ActionLoadLastGame", "1"},
        {"ActionCurrentProfile: {profile: 3}, ActionLoadGame", "1"},
        {"ActionDeleteProfile: {profile: 3}, ActionLoadLastGame", "0"}};
    for (const auto& [actions, value] : cases) {
        Begin(actions);
        Frames(10);
        EXPECT_EQ(Ask("var N"), value) << actions;
        EXPECT_EQ(Routines::Count(), 0) << "a load that replaces the scene must still end: " << actions;
    }
}

TEST_F(ApplicationActions, SetTheWholeGamesState) {
    std::vector<std::string> opened;
    prepare = [&] {
        // Takes the place of the real opener: it keeps the link and, as the link is not empty,
        // returns true.
        Links::SetOpener([&](const std::string& link) { return !opened.emplace_back(link).empty(); });
    };
    Perform(R"(ActionTimescale: 0.25, ActionQuit, ActionQualitySettings: {level: 1.9},
               ActionOpenURL: "https://example.com/a b;c",
               ActionCursor: {changeVisibility: true, isVisible: false, cursorLockMode: Locked})");
    EXPECT_THAT(opened, ElementsAre("https://example.com/a b;c"));
    // The fraction is dropped, not rounded: 1.9 gives level 1.
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_FALSE(Cursor::Current().visible);
    // Locked was asked for, but without the flag for changing the lock, so the mode stays as it
    // was.
    EXPECT_EQ(Cursor::Current().lockMode, CursorLockMode::None);
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_TRUE(Application::IsQuitRequested());
}
