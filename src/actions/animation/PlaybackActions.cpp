/*
 * Lets action lists play, pause or stop a timeline or a video. Both actions only hold a player and
 * an order, and pass them to one shared template that makes the call. Neither waits for playback
 * to end: they are instant, so the list goes on at once.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/VideoPlayer.h"
#include "platform/timeline/TimelineDirector.h"
#include "scripting/lists/IAction.h"

namespace Tessarin::Core {
namespace {

DESCRIBED_ENUM(Playback, Play, Pause, Stop);

// Works for any type with Play, Pause and Stop; a player that lacks one of them fails to compile.
// An empty reference is ignored.
template <class Player>
void Control(Ref<Player> player, Playback order) {
    if (!player) return;
    switch (order) {
        case Playback::Play: return player->Play();
        case Playback::Pause: return player->Pause();
        case Playback::Stop: return player->Stop();
    }
}

class ActionTimeline final : public InstantAction {
public:
    using Operation = Playback;

    Ref<TimelineDirector> director;
    Operation operation = Operation::Play;

    static void Describe(Type<ActionTimeline>& type) {
        using A = ActionTimeline;
        type.Field("director", &A::director).Field("operation", &A::operation);
        // The short form sets only the director, so the operation keeps its default and the
        // timeline plays.
        type.ShortForm(MainField<&A::director>);
    }

    void Run(Ref<SceneObject>) override { Control(director, operation); }
};

class ActionVideoPlay final : public InstantAction {
public:
    using Option = Playback;

    Ref<VideoPlayer> videoPlayer;
    Option option = Option::Play;

    static void Describe(Type<ActionVideoPlay>& type) {
        // There is no short form here, so content has to name the fields in a map.
        type.Field("videoPlayer", &ActionVideoPlay::videoPlayer).Field("option", &ActionVideoPlay::option);
    }

    void Run(Ref<SceneObject>) override { Control(videoPlayer, option); }
};

}  // namespace

void RegisterPlaybackActions(TypeRegistry& types) {
    types.Add<ActionTimeline, IAction>("ActionTimeline");
    types.Add<ActionVideoPlay, IAction>("ActionVideoPlay");
}

}  // namespace Tessarin::Core
