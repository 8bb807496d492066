/*
 * Runs the playtest program as a separate process, feeds it commands on standard input and
 * compares its whole output, one JSON answer to a line. Each test writes a small scene of its own,
 * so the expected answers follow from the text beside them. A command that fails is answered with
 * an error and does not end the program, whereas a failure to start gives a status and a message.
 */
#include "platform/storage/Files.h"
#include "playtest/Folders.h"
#include "support/GameTest.h"

namespace {

class PlaytestProgram : public GameTest {
protected:
    /// Its standard output, then its status and standard error if it fails.
    std::string Play(const std::string& scene, const std::string& commands) {
        // The folder holds the input and both outputs, so it has to last until they have been
        // read.
        const TemporaryFolder work;
        work.Write("in", commands);
        const auto program = BuildFolder() / "playtest";
        const int status =
            std::system(fmt::format("cd '{}' && '{}' --scene {} --content '{}' --data '{}' <in >out 2>err",
                                    work.path.string(), program.string(), scene, content.path.string(),
                                    data.path.string())
                            .c_str());
        const std::string out = Files::Read(work.path / "out");
        // The shell's result packs the exit status among other bits, hence the macro. A program
        // that prints nothing and exits with 1 gives "1 error: ...", the form that the last test
        // expects.
        return status == 0 ? out
                           : fmt::format("{}{} {}", out, WEXITSTATUS(status), Files::Read(work.path / "err"));
    }
};

TEST_F(PlaytestProgram, AnswersEachLine) {
    Write("scenes/Lights", R"(
objects:
  - name: Lamp
    id: lamp
    active: false
    position: [0, 2, 4]
    components:
      - LocalVariables: {references: [{name: uses, type: Number, value: 0}]}
  - name: Wall Switch
    components:
      - Trigger:
          igniters: {-1: {IgniterEventReceive: {eventName: lights-on}}}
          items:
            - option: Actions
              actions:
                - ActionWait: {waitTime: 0.5}
                - ActionSetActive: {target: $lamp, active: true}
                - ActionVariableAdd: {variable: {local: uses, on: $lamp}, value: 1}
                - ActionDebugMessage: lit
  - name: Dusk
    components: [Trigger: {do: [ActionDispatchEvent: lights-on]}]
)");
    // At 0.4 seconds the action's wait of 0.5 is still running and the lamp is off; the 12 frames
    // carry it past the end, after which the message is logged and "uses" has gone from 0 to 1.
    // The unknown command leaves the exit status at 0, or a status would follow the last answer.
    EXPECT_EQ(Play("Lights", R"(wait 0.4
get Lamp SceneObject.active
frames 12
find LocalVariables
log
get "Wall Switch" Trigger.minDistanceToPlayer
call Lamp LocalVariables.Get uses
var CurrentLevel 4
pref Money
dance
)"),
              R"({"ok":true,"value":null}
{"ok":true,"value":false}
{"ok":true,"value":null}
{"ok":true,"value":["Lamp"]}
{"ok":true,"value":[{"level":"info","text":"lit"}]}
{"ok":true,"value":5}
{"ok":true,"value":1}
{"ok":true,"value":4}
{"ok":true,"value":null}
{"ok":false,"error":"there is no command \"dance\""}
)");
}

TEST_F(PlaytestProgram, CountsOffObjectsThatShareAName) {
    Write("scenes/Desks", R"(
objects:
  - {name: Dark, active: false, children: [{name: Desk, components: [LocalVariables: {references: [{name: n, type: Number, value: 0}]}]}]}
  - name: Row
    children:
      - {name: Desk, components: [LocalVariables: {references: [{name: n, type: Number, value: 1}]}]}
      - {name: Desk, components: [LocalVariables: {references: [{name: n, type: Number, value: 2}]}]}
      - {name: Desk, components: [LocalVariables: {references: [{name: n, type: Number, value: 3}]}]}
)");
    // A bare "Desk" is refused because three active ones share the name. The one under the
    // inactive parent is not counted among them, so #4 is too many, but its path still reaches it
    // and gives 0.
    EXPECT_EQ(Play("Desks", R"(call Desk LocalVariables.Get n
call Desk#2 LocalVariables.Get n
call Dark/Desk#1 LocalVariables.Get n
call Desk#4 LocalVariables.Get n
call Desk#x LocalVariables.Get n
)"),
              R"({"ok":false,"error":"\"Desk\" may be Row/Desk or Row/Desk: add #1 to #3 to choose"}
{"ok":true,"value":2}
{"ok":true,"value":0}
{"ok":false,"error":"there are only 3 objects \"Desk\""}
{"ok":false,"error":"\"x\" is not the number of an object"}
)");
}

TEST_F(PlaytestProgram, StopsWithAMessageIfItCannotStart) {
    EXPECT_EQ(Play("Nowhere", ""), "1 error: there is no scene \"Nowhere\"\n");
    // This starts the game in the test's own process, on the same data folder, so the program
    // finds it running and has to refuse.
    Start();
    EXPECT_THAT(Play("Test", ""), HasSubstr("1 error: Another Siren Shift is already running"));
}

}  // namespace
