/*
 * Reads animation clips from content and samples their tracks. Reading turns a map of objects and
 * channels into one flat list of tracks, in which a mirrored object copies the tracks listed
 * before it; the clip then settles its length and closes its loops. At play time `Wrap` turns a
 * running time into a time in the clip, and a track's `Evaluate` gives the value there.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Type.h"

namespace {

constexpr std::string_view ParameterPrefix = "parameter.";

AnimationTrack ReadTrack(const std::string& path, const std::string& name, const Node& keys) {
    AnimationTrack track{.path = path, .keys = Keyframes<Vec4>::Read(keys, Channel::ReadValue)};
    if (name.starts_with(ParameterPrefix)) {
        track.parameter = name.substr(ParameterPrefix.size());
    } else if (name == "offset" || name == "turn") {
        track.relative = true;
        track.channel.kind = name == "turn" ? Channel::Kind::Rotation : Channel::Kind::Position;
    } else {
        track.channel = Channel::Named(keys.InPlace(name));
        // A truth has nothing between its two values, so its keys step even if content does not
        // ask for it.
        track.keys.stepped |= track.channel.holds == Channel::Holds::Truth;
    }
    return track;
}

/// Adds the tracks of an earlier object again for `path`, with left and right exchanged.
void AddMirrored(std::vector<AnimationTrack>& tracks, const std::string& path, const Node& node,
                 Reader& reader) {
    node.ExpectKeys("a mirrored object", {"mirror", "shift"});
    const Node& source = node.Require("mirror");
    // Fixed before the loop, so that the copies added below are not gone through themselves.
    const size_t count = tracks.size();
    for (size_t i = 0; i < count; ++i) {
        if (tracks[i].path != source.AsText()) continue;
        // A copy and not a reference, as `push_back` may move the whole list.
        AnimationTrack track = tracks[i];
        track.path = path;
        // Left and right lie along x: a position of (0.3, 1, 2) becomes (-0.3, 1, 2), and a
        // rotation keeps its x part while y and z change sign. Multiplying into the factor lets
        // the mirror of a mirror come out as the first track again.
        if (track.channel.kind == Channel::Kind::Rotation) track.factor *= Vec4(1, -1, -1, 1);
        if (track.channel.kind == Channel::Kind::Position) track.factor *= Vec4(-1, 1, 1, 1);
        reader.ReadKey(track.shift, node, "shift");
        // A parameter belongs to the animator and not to an object, so a copy would only drive the
        // same one twice.
        if (track.parameter.empty()) tracks.push_back(std::move(track));
    }
    if (tracks.size() == count) source.Fail("there are no tracks for \"{}\" above this", source.text);
}

}  // namespace

template <>
struct Coding<AnimationClip::Tracks> : CopiedPlainly<AnimationClip::Tracks> {
    static void Read(AnimationClip::Tracks& tracks, const Node& node, Reader& reader) {
        if (!node.IsMap()) node.FailExpecting("a map from objects to their channels");
        for (size_t i = 0; i < node.keys.size(); ++i) {
            // An object that a fragment and its user both name keeps its place, with the user's channels.
            if (&*std::ranges::find(node.keys, node.keys[i]) != &node.keys[i]) continue;
            const Node& channels = *node.Find(node.keys[i]);
            if (!channels.IsMap()) channels.FailExpecting("a map from channels to their keys");
            if (channels.Find("mirror")) {
                // Sees just the tracks read so far, so the source must stand above its mirror
                // image.
                AddMirrored(tracks.all, node.keys[i], channels, reader);
                continue;
            }
            for (size_t c = 0; c < channels.keys.size(); ++c) {
                tracks.all.push_back(ReadTrack(node.keys[i], channels.keys[c], channels.items[c]));
            }
        }
    }

    /// Clips are never stored: this only shows what they animate.
    static Node Write(const AnimationClip::Tracks& tracks, Form) {
        Node paths = Node::List();
        for (const AnimationTrack& track : tracks.all) paths.items.push_back(Node::Text(track.path));
        return paths;
    }
};

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    using E = AnimationEvent;
    type.Field("time", &E::time).Field("name", &E::name).Field("value", &E::value);
}

Vec4 AnimationTrack::Evaluate(float time, float period) const {
    // With a shift of 0.5 and a period of 1, time 0.75 reads the keys at 0.25. Without a loop the
    // shifted time may run past the last key.
    if (shift != 0) time = period > 0 ? Repeat(time + shift, period) : time + shift;
    return keys.Evaluate(time) * factor;
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    using C = AnimationClip;
    type.Field("length", &C::length).Field("loop", &C::loop).Field("frameRate", &C::frameRate);
    type.Field("tracks", &C::tracks).Field("events", &C::events);
    type.AfterRead([](C& clip) {
        if (!(clip.length > 0)) {
            // Tracks that end at 0.4 and 1.2 make a clip of 1.2 seconds. This must come before the
            // loops are closed, which needs the final length.
            for (const AnimationTrack& track : clip.tracks.all)
                clip.length = std::max(clip.length, track.keys.Length());
        }
        // A still pose lasts a second, so that nothing divides by its length.
        if (!(clip.length > 0)) clip.length = 1;
        if (!clip.loop) return;
        for (AnimationTrack& track : clip.tracks.all) track.keys.CloseLoop(clip.length);
    });
}

float AnimationClip::Wrap(double time) const {
    if (!(length > 0)) return 0;
    // For a loop of 1.2 seconds, time 3 gives 3 - 2 * 1.2 = 0.6; rounding down also brings a
    // negative time into the range. The sum is done in double so that a long run loses no
    // precision before the result is narrowed.
    return static_cast<float>(loop ? time - std::floor(time / length) * length
                                   : Clamp<double>(time, 0, length));
}
