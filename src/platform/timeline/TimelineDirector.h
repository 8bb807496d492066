#pragma once

#include "platform/timeline/TimelineTrack.h"

/// Plays a cutscene: tracks of clips along one clock, in game time. It stops at the end of the last clip.
/// Disabling it rewinds it without a `stopped` notice.
class TimelineDirector : public Component {
public:
    NESTED_ENUM(State, Stopped, Playing, Paused);

    std::vector<Ref<TimelineTrack>> tracks;
    bool playOnEnable = true;
    Event<Ref<TimelineDirector>> stopped;

    static void Describe(Type<TimelineDirector>& type);
    static void AdvanceAll();

    /// Goes on from the playhead. The clips hear of it when the timelines next advance.
    void Play();
    void Pause();
    /// Rewinds and raises `stopped`, unless it has stopped already.
    void Stop();
    State CurrentState() const { return state; }

    float Playhead() const { return static_cast<float>(playhead); }
    /// The clips that the jump passes over never play.
    void SetPlayhead(float seconds);

    /// Takes up changes to the tracks. A clip under the playhead starts anew.
    void RebuildGraph();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Cue {
        Ref<TimelineTrack> track;
        TimelineTrack::Playable playable;
        State state = State::Stopped;
    };
    /// Shared, since what a clip sets off may stop or rebuild the director that is walking it.
    using Graph = std::shared_ptr<std::vector<Cue>>;

    void Advance();
    void Hold();
    void Process(Cue& cue, double from, double to);
    void End(Cue& cue);
    void DropGraph();

    Graph graph;
    State state = State::Stopped;
    double playhead = 0;
    /// The playhead was put where it is, and that moment has yet to be shown.
    bool placed = true;
};
