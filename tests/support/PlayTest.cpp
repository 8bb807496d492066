/*
 * Takes the game from scene to scene by pressing controls, which are found by the end of their
 * path. A level usually goes through Boot or BootAt, Answer, one of the ways to play, Won and
 * GoOn, each taking over on the screen where the last one stopped. Only controls that a tap would
 * reach are considered, so a covered button counts as absent, and this is also how the waits
 * notice that a cover has gone.
 */
#include "support/PlayTest.h"

#include "meta/loop/GameManager.h"
#include "meta/loop/LevelsManager.h"
#include "meta/money/CurrencyController.h"
#include "platform/input/Screen.h"
#include "platform/interface/Interface.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"

namespace {

/// The first control that a tap would reach whose path ends like this, and where to tap it.
std::optional<std::pair<Ref<SceneObject>, Vec2>> Reachable(std::string_view path) {
    for (const auto& [object, point] : Interface::ReachableControls()) {
        // The slash on both sides makes whole names match: "Close" finds "Title/Close" and a
        // top-level "Close", but not "Title/AutoClose". Dividing by the screen's size gives the
        // shares of the screen that Tap takes.
        if (('/' + object->Path()).ends_with(fmt::format("/{}", path)))
            return std::pair(object, point / Screen::Size());
    }
    return std::nullopt;
}

std::optional<Vec2> TapPointOf(Ref<SceneObject> control) {
    for (const auto& [object, point] : Interface::ReachableControls()) {
        if (object == control) return point / Screen::Size();
    }
    return std::nullopt;
}

bool IsMenu(const std::string& scene) {
    return scene == "Menu";
}

}  // namespace

void PlayTest::TearDown() {
    // Quitting comes first, so that problems reported on the way out are checked as well.
    Quit();
    // The catalogue announces each level with a warning.
    EXPECT_THAT(Problems(), testing::Each("Instantiating level"));
}

void PlayTest::Boot() {
    StartIn("Boot");
    WaitForScene(IsMenu);
}

void PlayTest::BootAt(int level) {
    Boot();
    // The counters are set in a running game and saved, and the second boot then starts from what
    // was stored. Without the save they would not outlast the restart.
    for (const char* counter : {"CurrentLevel", "PaidLevel", "CelebratedLevel"})
        Tessarin::VariablesManager::SetGlobal(counter, level);
    Tessarin::SaveLoadManager::Instance()->Save(0);
    Boot();
}

void PlayTest::PassMoments() {
    game->WaitUntil(
        [&] {
            // The whole list is tried on every poll, since one panel may follow another. "Answer"
            // cannot be reached while a panel covers it. If the time runs out nothing is raised
            // here; the Press in Answer then reports it.
            for (const char* answer : {"Buttons/Claim", "New Rank/Panel/Continue", "New Desk/Panel/Later",
                                       "New Unit/Panel/Continue"}) {
                if (CanPress(answer)) Press(answer);
            }
            return CanPress("Answer");
        },
        20);
}

void PlayTest::Answer() {
    PassMoments();
    Press("Answer");
    WaitForScene(std::not_fn(IsMenu));
    if (!game->WaitUntil([] { return *GameManager::GamePlayStarted; })) throw Error("play does not begin");
}

bool PlayTest::Won(double seconds) {
    const auto isShown = [](const char* screen) { return Find(screen)->IsActive(); };
    if (!game->WaitUntil([&] { return isShown("Endings/Win") || isShown("Endings/Loss"); }, seconds))
        throw Error("the level does not end");
    Wait(0.5);
    return isShown("Endings/Win");
}

void PlayTest::GoOn() {
    Press("Win/Panel/Continue");
    Wait(0.2);
    // An interstitial is recognised by the pause that it brings, so it needs the short wait above
    // to appear.
    if (Application::IsPaused()) CloseAdvert();
    WaitForScene(IsMenu);
}

bool PlayTest::CanPress(std::string_view path) {
    return Reachable(path).has_value();
}

void PlayTest::Press(std::string_view path) {
    if (!game->WaitUntil([&] { return CanPress(path); }))
        throw Error("\"{}\" cannot be pressed in {} among {}", path, Scenes::Active()->Name(),
                    Ask("buttons"));
    if (!PressIfItStays(path))
        throw Error("\"{}\" went away in {} among {}", path, Scenes::Active()->Name(), Ask("buttons"));
}

bool PlayTest::PressIfItStays(std::string_view path) {
    const auto found = Reachable(path);
    if (!found) return false;
    // It may still be popping up, and what covers the screen meanwhile may answer to the same name.
    Wait(0.4);
    // Looks for the same object again and taps where it is now, as it may have moved since it was
    // found.
    const std::optional<Vec2> point = TapPointOf(found->first);
    if (point) game->Tap(*point);
    return point.has_value();
}

bool PlayTest::Shows(std::string_view text) {
    return std::ranges::any_of(Interface::VisibleTexts(), [&](const std::string& shown) {
        return shown.find(text) != std::string::npos;
    });
}

void PlayTest::CloseAdvert(bool watched) {
    if (!game->WaitUntil([&] { return CanPress("Advert/Close"); })) throw Error("no advert shows");
    if (watched) Wait(3);
    Press("Advert/Close");
    Wait(0.5);
}

void PlayTest::WaitForScene(const std::function<bool(const std::string&)>& isWanted) {
    const auto isReady = [&] {
        return isWanted(Scenes::Active()->Name()) && !Interface::ReachableControls().empty();
    };
    if (!game->WaitUntil(isReady)) throw Error("the game stays in {}", Scenes::Active()->Name());
    Frames(2);
}

int PlayTest::Level() {
    return LevelsManager::CurrentLevel();
}

int PlayTest::Money() {
    return CurrencyController::Instance()->CurrentMoney();
}
