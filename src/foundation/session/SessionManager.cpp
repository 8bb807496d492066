/*
 * Turns focus, pause and quitting into calls to the timers.
 */
#include "foundation/session/SessionManager.h"

#include "foundation/session/Timers.h"
#include "platform/content/Type.h"

namespace {

// Also runs twice when focus loss and pause both arrive: the later suspend time then replaces the
// earlier one.
void Leave() {
    Timers::SaveSuspendTime();
    Timers::StopSession();
}

}  // namespace

void SessionManager::Describe(Type<SessionManager>& type) {
    type.Property("IsReady", &SessionManager::IsReady)
        .Operation("StartSession", &SessionManager::StartSession);
}

void SessionManager::StartSession() {
    _timersReady = true;
    Timers::StartSession();
}

void SessionManager::WhenQuitting() {
    Leave();
}

void SessionManager::SetPresent(bool present) {
    if (!_timersReady) return;
    // A repeated return is harmless, as the timers announce a visit once.
    present ? Timers::StartSession() : Leave();
}
