#pragma once

#include "scripting/lists/Actions.h"
#include "support/GameTest.h"
#include "support/Globals.h"
#include "support/Near.h"

/// Tries leaves from an object "Script", which stands in the scene beside `stage`.
class LeafTest : public GameTest {
protected:
    /// Actions, a `playtest` command to ask once they have run, and what it answers.
    struct Case {
        std::string actions;
        std::string command;
        std::string answer;
    };

    /// Starts the scene with these components on "Script", and runs one frame.
    void Load(const std::string& components) {
        Start(fmt::format("\n{}\n- {{name: Script, id: script, components: [{}]}}", stage, components));
        Frames();
    }

    /// Starts the actions, with "Script" as their invoker.
    void Begin(const std::string& actions) {
        Load(fmt::format("Actions: [{}]", actions));
        Get<Tessarin::Actions>("Script")->Execute(Find("Script"));
    }

    bool IsBusy() { return Get<Tessarin::Actions>("Script")->List().isExecuting; }

    /// Runs them to their end, and to the end of that frame.
    void Perform(const std::string& actions) {
        Begin(actions);
        EXPECT_TRUE(game->WaitUntil([&] { return !IsBusy(); })) << actions;
        Frames();
    }

    void Try(const std::vector<Case>& cases) {
        for (const auto& [actions, command, answer] : cases) {
            Perform(actions);
            EXPECT_EQ(Ask(command), answer) << actions;
            EXPECT_THAT(Problems(), IsEmpty()) << actions;
        }
    }

    /// The entries of a list of objects, each on a line that begins with "- ".
    std::string stage;
};
