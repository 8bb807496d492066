/*
 * Turns the suspend time at each session start into one pending number of seconds in the
 * preferences, which Take reads and deletes.
 */
#include "meta/salary/AbsenceRecorder.h"

#include "foundation/events/EventManager.h"
#include "foundation/session/Timers.h"
#include "platform/storage/Preferences.h"
#include "services/adverts/AdsManager.h"

namespace {

constexpr const char* PendingKey = "PendingAbsence";

}  // namespace

double AbsenceRecorder::Take() {
    const int seconds = Preferences::GetInt(PendingKey);
    Preferences::DeleteKey(PendingKey);
    return seconds;
}

void AbsenceRecorder::OnSessionStart() {
    const int seconds = TruncateToInt(Timers::ElapsedSuspendTime());
    // Left in place, the suspend time would count again after a crash.
    Timers::ResetElapsedSuspendTime();
    // The suspend time is already reset here, so time spent in a video ad is dropped and not added
    // to the next absence. With 300 pending, an absence of 120 is ignored and one of 500 replaces
    // it.
    if (!AdsManager::IsShowingVideoAd() && seconds > Preferences::GetInt(PendingKey))
        Preferences::SetInt(PendingKey, seconds);
}

void AbsenceRecorder::WhenCreated() {
    EventManager::Instance()->RegisterForEvent(EventManager::Events::OnSessionStartEvent,
                                               {this, &AbsenceRecorder::OnSessionStart});
}

void AbsenceRecorder::WhenDestroyed() {
    EventManager::UnRegisterForEvent(EventManager::Events::OnSessionStartEvent,
                                     {this, &AbsenceRecorder::OnSessionStart});
}
