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
    /// Waits until it can be pressed, and taps it. Raises an error if that takes too long.
    void Press(std::string_view path);
    /// Whether a text on screen contains this.
    bool Shows(std::string_view text);
    /// Waits for the placeholder advert and closes it, after its countdown or before.
    void CloseAdvert(bool watched = true);
    /// Until the scene has loaded and its cover has gone.
    void WaitForScene(const std::function<bool(const std::string& name)>& isWanted);

    static int Level();
    static int Money();
};
