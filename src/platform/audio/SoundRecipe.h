#pragma once

#include <string>
#include <vector>

#include "platform/core/Enum.h"

template <class T>
class Type;

DESCRIBED_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

/// A row of pitches in hertz, where 0 is a rest. Content writes it as a text: "C5 F#5 . Bb4 | 440".
struct Melody {
    static void Describe(Type<Melody>& type);

    std::vector<float> pitches{440};
};

/// One instrument of a sound: a wave that plays its notes one after another. Times are seconds.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    size_t NoteCount() const { return notes.pitches.size() * times; }
    float NoteStart(size_t index) const { return start + step * static_cast<float>(index); }
    float NoteLength() const { return attack + hold + decay; }
    /// When its last note has died away.
    float End() const;

    Waveform wave = Waveform::Sine;
    Melody notes;
    /// Against the other layers.
    float volume = 1;
    float start = 0;
    /// From one note to the next.
    float step = 0.1f;
    /// How many times the notes are played through.
    int times = 1;

    // Each note swells, stays and dies away.
    float attack = 0.004f;
    float hold = 0;
    float decay = 0.2f;

    /// The semitones by which a note rises over its length.
    float slide = 0;
    /// The semitones by which it swings, and the share of its volume that comes and goes, `rate` times a
    /// second.
    float vibrato = 0;
    float tremolo = 0;
    float rate = 6;
    /// Filters, in hertz; 0 is none. Both move with `slide` and `vibrato`.
    float lowPass = 0;
    float highPass = 0;
};

/// How a sound is made.
struct SoundRecipe {
    static constexpr float LongestLength = 120;

    float Length() const;

    std::vector<SoundLayer> layers;
    /// Against other sounds: all are first brought to one level, whatever their layers add up to.
    float loudness = 1;
    /// Above 0, the sound is this long and what rings past its end goes on at its start, so it has no seam.
    float loopLength = 0;
};
