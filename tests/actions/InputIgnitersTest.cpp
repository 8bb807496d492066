/*
 * Plays short scripts of input and other commands against one igniter at a time and compares how
 * often it fired and for whom. A row goes through one path: the igniter is loaded on the object
 * Script, the commands are carried out in order, and the names said by its trigger are read. An
 * empty expectation is as important as a name, since it shows when an igniter has to stay silent.
 * Global variables and the stage are set up before the rows are played, because loading happens
 * once per row.
 */
#include "actions/LeafTest.h"
#include "platform/text/Strings.h"

namespace {

class InputIgniters : public LeafTest {
protected:
    /// An igniter, `playtest` commands with "; " between them, and the invoker of each firing.
    using Firing = std::tuple<std::string, std::string, std::string>;

    /// `beside` is more components for the igniter's object.
    void Play(const std::vector<Firing>& cases, const std::string& beside = "") {
        for (const auto& [igniter, commands, invokers] : cases) {
            // Three braces on each side give one real brace around the inserted igniter.
            Load(fmt::format("Trigger: {{on: {{{}}}, do: [ActionDebugName]}}, {}", igniter, beside));
            for (const std::string_view command : Split(commands, ';')) Ask(Trim(command));
            // Names are joined by spaces, so two firings read "Script Script" and none reads as an
            // empty text.
            EXPECT_EQ(Said(), invokers) << igniter << " after " << commands;
        }
    }
};

TEST_F(InputIgniters, PollKeysAndButtons) {
    const std::string timeout = "IgniterKeyHold: {execute: OnTimeout}";
    // The rows for holding bracket the default time: 0.3 and 0.4 seconds are too short, 0.6 is
    // enough. By default the igniter waits for the release, so 0.6 seconds without letting go says
    // nothing. With OnTimeout it fires while the key is down, and the later release adds no second
    // firing. The rows for a held key count frames: the press and one more frame make two.
    Play({{"IgniterKeyDown: A", "key A down; frames 3; key Space down", "Script"},
          {"IgniterKeyUp: {}", "key Space down", ""},
          {"IgniterKeyUp: {}", "key Space down; key Space up; frames 3", "Script"},
          {"IgniterWhileKeyDown: {}", "key Space down; frames 1; key Space up", "Script Script"},
          {"IgniterMouseDown: {}", "down 0.5 0.5; frames 3", "Script"},
          {"IgniterMouseUp: {mouseButton: Right}", "tap 0.5 0.5; key Mouse1 down; key Mouse1 up", "Script"},
          {"IgniterWhileMouseDown: {}", "down 0.5 0.5; frames 1; up", "Script Script"},
          {"IgniterKeyHold: {}", "key Space down; wait 0.3; key Space up; wait 1", ""},
          {"IgniterKeyHold: {}", "key Space down; wait 0.6", ""},
          {"IgniterKeyHold: {}", "key Space down; wait 0.6; key Space up", "Script"},
          {timeout, "key Space down; wait 0.4", ""},
          {timeout, "key Space down; wait 2; key Space up", "Script"}});
}

TEST_F(InputIgniters, FollowThePointerOverACollider) {
    stage = "- {name: Eye, position: [0, 0, -10], components: [Camera, HookCamera]}";
    // The middle of the screen meets the collider in front of the camera, and 0.9 0.9 misses it.
    const std::string over = "move 0.5 0.5; ";
    const std::string away = "move 0.9 0.9; ";
    // A hold has to stay over the object: in the sixth row the pointer leaves and comes back with
    // the key still down, and the hold is lost. A press away from the object is ignored, so the
    // fourth row fires once for two presses.
    Play({{"IgniterMouseEnter: {}", over + "frames 3", "Script"},
          {"IgniterMouseExit: {}", over + "frames 3", ""},
          {"IgniterMouseExit: {}", over + away + "frames 3", "Script"},
          {"IgniterHoverPressKey: {}", over + "key E down; key E up; " + away + "key E down", "Script"},
          {"IgniterHoverHoldKey: {}", over + "key E down; wait 0.6; key E up", "Script"},
          {"IgniterHoverHoldKey: {}", over + "key E down; " + away + over + "wait 0.6; key E up", ""},
          {"IgniterCursorRaycast: {}", "tap 0.9 0.9; tap 0.5 0.5", "Script"}},
         "BoxCollider");
}

TEST_F(InputIgniters, HearTheEventSystemsPointer) {
    Write(GlobalsPath, DefiningGlobals("{name: V, type: Vector3}"));
    stage = "- {name: Eye, position: [0, 0, -10], components: [Camera]}";
    const std::string tap = "tap 0.5 0.5; ";
    // Long enough to count as a hold, as the second row of the left hold shows.
    const std::string press = "down 0.5 0.5; wait 0.6";
    const std::string twice = "IgniterMouseLeftClick: {clickType: DoubleClick}";
    // Two taps count as a double click with 0.3 seconds between them, but not with 0.7. A hold is
    // cancelled when the pointer leaves, even if it returns before the release, and a tap is too
    // short to start one.
    Play({{"IgniterOnMouseEnterUI: {}", "move 0.5 0.5; frames 3", "Script"},
          {"IgniterOnMouseExitUI: {}", "move 0.5 0.5; frames 3", ""},
          {"IgniterOnMouseExitUI: {}", "move 0.5 0.5; move 0.9 0.9", "Script"},
          {"IgniterMouseLeftClick: {}", tap + "tap 0.9 0.9", "Script"},
          {"IgniterMouseRightClick: {}", tap + "key Mouse1 down; key Mouse1 up", "Script"},
          {twice, tap + "wait 0.3; " + tap + "frames 1", "Script"},
          {twice, tap + "wait 0.7; " + tap + "frames 1", ""},
          {"IgniterMouseHoldLeft: {}", tap + press, ""},
          {"IgniterMouseHoldLeft: {}", press + "; up", "Script"},
          {"IgniterMouseHoldLeft: {}", press + "; move 0.9 0.9; move 0.5 0.5; up", ""},
          {"IgniterMouseHoldLeft: {execute: OnTimeout}", press + "; wait 1", "Script"},
          {"IgniterMouseHoldMiddle: {}", press + "; up", ""},
          {"IgniterRaycastMousePosition: {storeWorldPosition: {global: V}}", "tap 0.5 0.5", "Script"}},
         "BoxCollider");
    // Reads what the last row stored, so that row must stay last. The ray comes from z = -10 and
    // meets the front of the box at z = -0.5.
    EXPECT_NEAR(game->Run("var V").items[2].AsNumber(), -0.5, 1e-3);
}

TEST_F(InputIgniters, HearEventsSavesAndVariables) {
    Write(GlobalsPath, DefiningGlobals("{name: N, type: Number}, {name: Who, type: SceneObject}"));
    Write("resources/Tessarin/Databases/DatabaseGeneral", "DatabaseGeneral: {saveScenes: false}");
    // One call to Sender raises an event, changes its local variable and adds to its list, so the
    // same command serves the rows for all three. The event is sent as "Go On" and received as
    // "go-on", so the two spellings have to match.
    stage = R"(
- name: Sender
  id: sender
  components:
    - LocalVariables: {references: [{name: n, type: Number}]}
    - ListVariables
    - Trigger:
        on: IgniterInvoke
        do:
          - ActionDispatchEvent: Go On
          - ActionVariableAdd: {variable: {local: n}}
          - ActionListVariableAdd: {listVariables: Invoker, item: Invoker}
- {name: Saver, components: [Actions: [ActionSaveGame]]}
- {name: Loader, components: [Actions: [ActionLoadGame]]})";
    const std::string send = "call Sender IgniterInvoke.ExecuteTrigger";
    // The saving row comes before the loading ones, so there is a game to load. A load is heard a
    // frame late: the same call says nothing when it is asked about at once.
    Play({{"IgniterEventReceive: other", send, ""},
          {"IgniterVariable: {variable: {global: N}}", "var N 3; var N 4", "Script Script"},
          {"IgniterVariable: {variable: {local: n, on: $sender}}", send, "Script"},
          {"IgniterVariable: {variable: {list: $sender}}", send, "Script"},
          {"IgniterOnSave: {}", "call Saver Actions.Execute", "Script"},
          {"IgniterOnLoad: {}", "call Loader Actions.Execute", ""},
          {"IgniterOnLoad: {}", "call Loader Actions.Execute; frames 1", "Script"},
          {"IgniterEventReceive: {eventName: go-on, storeInvoker: {global: Who}}", send, "Sender"}});
    // Left by the last row, which stores the invoker of the event it received.
    EXPECT_EQ(Ask("var Who"), R"("Sender")");

    // Once its object is gone, the igniter must no longer hear the event. The frame in between
    // lets the destruction finish before the event is sent again.
    Destroy(Find("Script"));
    Frames();
    Ask(send);
    EXPECT_EQ(Said(), "");
}

}  // namespace
