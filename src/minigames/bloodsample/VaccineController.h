#pragma once

#include "platform/animation/Animator.h"

/// Scrubs a syringe's clip, ever more slowly, while a finger is down. The draw is won as soon as the frame
/// that shows is in the window, and lost only if it steps over it.
class VaccineController final : public Component {
public:
    Ref<Animator> _syringe;
    std::string stateName = "Blood_Draw";
    /// The speed halfway through the clip. It falls on from there: with 0.25 the draw stalls at 0.8125.
    float maxSlowDown = 0.25f;
    int minWinframe = 25;
    int maxWinframe = 30;
    Event<> onGameWin;
    Event<> onGameLose;

    static void Describe(Type<VaccineController>& type);

    void WhenEnabled() override;
    void WhenStarted() override { _syringe->speed = 0; }
    void EachFrame() override;

private:
    float ShownFrame() const;
    void Draw();

    bool b_isGameOver = false;
    float currentNormalizeFrame = 0;
};
