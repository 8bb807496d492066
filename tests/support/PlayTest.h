#pragma once

#include "support/GameTest.h"

/// Plays the real content, by touches alone.
class PlayTest : public GameTest {
protected:
    void TearDown() override;

    /// Starts the game as a player does, with what was stored before, and waits for the menu.
    void Boot();
    /// The same for a player who has come as far as `level`, and has had its salary, rank or desk.
    void BootAt(int level);
    /// Takes the salary and the news that the menu shows, and declines its offers.
    void PassMoments();
    /// From the menu until play has begun in the level.
    void Answer();
    /// Waits for the win or the loss screen, and answers whether it is the first.
    bool Won(double seconds = 10);
    /// From the win screen to the menu, through an interstitial if one comes.
    void GoOn();

    /// Whether a tap would reach a control whose path ends like this.
    bool CanPress(std::string_view path);
    /// Waits until it can be pressed, and taps it. Raises an error if that takes too long, or if the control
    /// goes away while it pops up.
    void Press(std::string_view path);
    /// Taps the control once it has popped up, if it can be pressed now and still can then; whether it did.
    bool PressIfItStays(std::string_view path);
    /// Whether a text on screen contains this.
    bool Shows(std::string_view text);
    /// Waits for the placeholder advert and closes it, after its countdown or before.
    void CloseAdvert(bool watched = true);
    /// Until the scene has loaded and its cover has gone.
    void WaitForScene(const std::function<bool(const std::string& name)>& isWanted);

    static int Level();
    static int Money();
    /// Whether the level has been won or lost, though its screen may be still to come.
    static bool IsDecided();

    // How a player wins each kind of level, by watching it and touching. Those that play a whole level return
    // once it is decided, or once they give up; `Won` tells which.

    /// Plays the level of the active scene, in whichever of the ways below fits it.
    void PlayLevel();
    /// Holds the finger on one burning window after another, and gives the seconds that it took.
    float SprayTheFlames();
    /// Goes to someone who is wanted, or is not, and taps.
    void Accuse(bool wanted);
    /// A quick drag, held for `seconds` at its end.
    void Swipe(Vec2 by, double seconds = 0.1, Vec2 from = {0.7f, 0.5f});
    /// Taps steadily until the gauge has filled that far.
    void TapUntil(float filled);
    /// Taps each time that the timing gauge's marker rises into the green, that many times at most.
    void HitTheGreen(int hits = 30);
    /// Waits for the timing gauge's marker to pass `value` on its way up or down.
    void AwaitMarker(float value, bool rising);
    /// Touches the bottom of the screen for that long.
    void Touch(double seconds);
    /// Shoots the lookout and then the prowler.
    void ShootTheRobbers();
    /// Drags until the thing is under the cross hairs, and lets go.
    void Shoot(std::string_view path);
    /// With the finger down, steers the light to each haunted thing's eyes in turn and keeps it there.
    void ShineOnEachHauntedThing();
    /// Steers the light to a thing's eyes, as a player does: by watching where it falls.
    void Shine(Ref<SceneObject> eyes, double seconds);
    /// With the finger down, keeps the nozzle under the first ghost until the level ends.
    void FollowTheGhosts();
    /// Taps when the handle is there along the bar.
    void StopTheBarAt(float place);
    /// Taps the part that flashes until there is none.
    void DefuseTheBomb();
    /// The untouched parts of the bomb, with an outline or without.
    static std::vector<Ref<SceneObject>> BombParts(bool flashing);

    // The office and its boss round.

    /// From the menu.
    void EnterOffice();

    /// With the stick, to the nearest place that one can stand on. The camera looks along z.
    void WalkTo(Vec3 goal);
    void StartBossRound();
    /// Does every objective of the round that has begun, claims its pay and checks it.
    void FinishBossRound(bool doubled = false);
    void DoTheObjectives();
    static std::vector<Ref<SceneObject>> Objectives();

    /// The light's finger, in the haunted house.
    Vec2 finger{0.5f, 0.25f};
};
