/*
 * Drives the enabled directors through their cues. Play only sets the state; the next AdvanceAll
 * builds the graph if there is none, moves the playhead and tests each cue against the span it
 * crossed. Pausing keeps the graph, while stopping drops it and so ends each cue that had started.
 * Behaviours may call back into the director, so the walk holds its own reference to the graph.
 */
#include "platform/timeline/TimelineDirector.h"

#include "platform/core/Roster.h"
#include "platform/core/Time.h"

namespace {
PerRun<Roster<TimelineDirector>> directors;
}

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("tracks", &TimelineDirector::tracks)
        .Field("playOnEnable", &TimelineDirector::playOnEnable)
        .Field("stopped", &TimelineDirector::stopped);
    type.Property("state", &TimelineDirector::CurrentState)
        .Property("playhead", &TimelineDirector::Playhead, &TimelineDirector::SetPlayhead);
    type.Operation("Play", &TimelineDirector::Play)
        .Operation("Pause", &TimelineDirector::Pause)
        .Operation("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::AdvanceAll() {
    directors->ForEach([](TimelineDirector& director) {
        if (director.state == State::Paused) director.Hold();
        if (director.state == State::Playing) Guarded(&director, [&] { director.Advance(); });
    });
}

void TimelineDirector::Play() {
    state = State::Playing;
}

void TimelineDirector::Pause() {
    if (state == State::Stopped) return;
    state = State::Paused;
    if (!graph) return;
    for (Cue& cue : *graph) {
        // Advance calls this again when a clip paused the director midway. Only the cues that
        // played after that pause are still marked as playing, so no cue hears of it twice.
        if (cue.state != State::Playing) continue;
        cue.state = State::Paused;
        cue.playable.behaviour->OnBehaviourPause();
    }
}

void TimelineDirector::Stop() {
    // The state changes before anything else, so a Stop called from a behaviour's end returns here
    // and `stopped` is not raised twice.
    if (std::exchange(state, State::Stopped) == State::Stopped) return;
    DropGraph();
    SetPlayhead(0);
    stopped.Raise(this);
}

void TimelineDirector::SetPlayhead(float seconds) {
    playhead = std::max(seconds, 0.0f);
    // Makes the next advance show exactly this moment before time moves on.
    placed = true;
}

void TimelineDirector::RebuildGraph() {
    DropGraph();
    graph = std::make_shared<std::vector<Cue>>();
    for (const Ref<TimelineTrack> track : tracks) {
        if (!track) continue;
        for (auto& playable : track->CreatePlayables(Owner())) graph->push_back({track, std::move(playable)});
    }
}

void TimelineDirector::WhenEnabled() {
    directors->Add(this);
    if (playOnEnable) Play();
}

void TimelineDirector::WhenDisabled() {
    directors->Remove(this);
    // A cutscene that goes with its scene has not ended, and must not set off what follows it.
    state = State::Stopped;
    DropGraph();
    SetPlayhead(0);
}

void TimelineDirector::Advance() {
    if (!graph) RebuildGraph();
    const Graph cues = graph;
    const double from = playhead;
    // With the playhead placed at 2 the frame covers 2 to 2; at a delta of 0.02 the next one
    // covers 2 to 2.02.
    if (!std::exchange(placed, false)) playhead += Time::Delta();
    const double to = playhead;

    float end = 0;
    for (Cue& cue : *cues) {
        end = std::max(end, cue.playable.clip.End());
        Guarded(this, [&] { Process(cue, from, to); });
        // A clip has stopped, rebuilt or moved the director, so the rest of this walk and its end
        // test no longer apply.
        if (graph != cues || placed) return;
    }
    // A clip may have paused it; the others still had their turn in this frame.
    if (state == State::Paused) return Pause();
    // With no cues the end is 0, so the director stops in its first advance.
    if (to >= end) Stop();
}

void TimelineDirector::Hold() {
    if (!graph) return;
    for (const Cue& cue : *graph) {
        if (cue.state == State::Paused) cue.playable.behaviour->HoldFrame();
    }
}

void TimelineDirector::Process(Cue& cue, double from, double to) {
    const TimelineClip& clip = cue.playable.clip;
    // Tested against the frame's whole span, so that a clip shorter than a frame still plays.
    const bool touched = to >= clip.start && (from < clip.End() || (from == to && to == clip.start));
    // For a clip from 1 to 1.25, a frame from 0.9 to 1.3 touches it, and one that begins at 1.25
    // ends it. A playhead placed on the start touches even a clip with no duration.
    if (!touched || !cue.track) return End(cue);

    ClipBehaviour& behaviour = *cue.playable.behaviour;
    if (std::exchange(cue.state, State::Playing) != State::Playing) behaviour.OnBehaviourPlay();
    // Clamped so that a frame that runs past the end shows the last moment: at 1.3, a clip from 1
    // to 1.25 gets 0.25.
    behaviour.ProcessFrame(std::min(static_cast<float>(to) - clip.start, clip.duration), cue.track->binding);
}

void TimelineDirector::End(Cue& cue) {
    // A cue that never started, or has already ended, hears nothing.
    if (std::exchange(cue.state, State::Stopped) != State::Stopped) cue.playable.behaviour->OnBehaviourEnd();
}

void TimelineDirector::DropGraph() {
    // Detached before the walk, so a behaviour that stops or rebuilds the director from its end
    // finds no old graph to drop.
    const Graph cues = std::exchange(graph, nullptr);
    if (!cues) return;
    for (Cue& cue : *cues) End(cue);
}
