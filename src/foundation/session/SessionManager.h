#pragma once

#include "foundation/kit/LazySingleton.h"

/// Tells `Timers` when the game is left and when it returns. Until `StartSession`, only quitting counts.
class SessionManager final : public Wendrel::LazySingleton<SessionManager> {
public:
    bool IsReady = false;

    static void Describe(Type<SessionManager>& type);

    void StartSession();

    void WhenCreated() override { IsReady = true; }
    void WhenFocusChanged(bool focused) override { SetPresent(focused); }
    void WhenPauseChanged(bool paused) override { SetPresent(!paused); }
    void WhenQuitting() override;

private:
    void SetPresent(bool present);

    bool _timersReady = false;
};
