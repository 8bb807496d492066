#include "platform/storage/Files.h"
#include "playtest/Folders.h"
#include "support/GameTest.h"

namespace {

class RealWindow : public GameTest {
protected:
    /// Runs a script in which `$game` starts the real program in a scene that quits when its top left is
    /// clicked. Gives the status and what went to standard error.
    std::pair<int, std::string> Run(const std::string& launcher, const std::string& script) {
        Write("scenes/Click", R"(
objects:
  - components: [Camera: {orthographic: true, orthographicSize: 8}, HookCamera]
  - position: [-3, 6, 5]
    components: [BoxCollider, Trigger: {on: IgniterCursorRaycast, do: [ActionQuit]}]
)");
        const TemporaryFolder work;
        work.Write("script", fmt::format("game='timeout 60 {} --scene Click --content {} --data {}'\n{}",
                                         (BuildFolder() / "siren-shift").string(), content.path.string(),
                                         data.path.string(), script));
        // The display's client libraries keep allocations until the process ends, some in drivers that are
        // unloaded by then; the game's own leaks are for the tests that run it in-process.
        const int status = std::system(
            fmt::format(
                "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY LSAN_OPTIONS=detect_leaks=0 {} sh script 2>err",
                work.path.string(), launcher)
                .c_str());
        return {WEXITSTATUS(status), Files::Read(work.path / "err")};
    }
};

TEST_F(RealWindow, AnswersAClickWhereItsPictureIs) {
    // The window is wider than the picture, which stands in its middle at 30 pixels to the unit.
    const auto click = [&] {
        return Run("xvfb-run -a -s '-screen 0 1024x768x24'", R"(
$game --size 800x480 & running=$!
while kill -0 $running; do
    window=$(xdotool search --onlyvisible --name 'Siren Shift') && xdotool mousemove --window $window 310 60 click 1
done 2>/dev/null &
wait $running)");
    };
    auto [status, errors] = click();
    // On a loaded machine the display server itself now and then fails to come up; that is tried again.
    for (int tries = 1; tries < 3 && errors.find("There is no display") != std::string::npos; ++tries)
        std::tie(status, errors) = click();
    EXPECT_EQ(status, 0) << errors;
}

TEST_F(RealWindow, SaysInOneLineThatThereIsNoDisplay) {
    const auto [status, errors] = Run("", "$game");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(errors, testing::MatchesRegex("error: There is no display[^\n]*\n"));
}

}  // namespace
