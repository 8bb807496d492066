#pragma once

#include <map>
#include <string>

#include "platform/core/DataAsset.h"

/// Named numbers that set the volumes of groups, in decibels.
class AudioMixer final : public DataAsset {
public:
    using Parameters = std::map<std::string, float>;

    static void Describe(Type<AudioMixer>& type);

    /// Raises an error for a name that it lacks.
    float GetFloat(const std::string& name) const;
    /// Ends any glide of that parameter. Raises an error for a name that it lacks.
    void SetFloat(const std::string& name, float value) { GlideTo(name, value, 0); }
    /// `duration` is in unscaled seconds.
    void GlideTo(const std::string& name, float value, float duration);

    /// While one glides, this holds where it is going.
    Parameters parameters;

private:
    struct Glide {
        float from;
        double start;
        float duration;
    };

    std::map<std::string, Glide> glides;
};

/// What sources play through, to be turned up and down together.
class AudioMixerGroup final : public DataAsset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// The factor on what plays through it. -80 decibels are silence.
    float Gain() const;

    Ref<AudioMixer> mixer;
    /// The mixer's parameters whose sum is its volume.
    std::vector<std::string> volumeParameters;
};

/// A setting of some of a mixer's parameters.
class AudioMixerSnapshot final : public DataAsset {
public:
    static void Describe(Type<AudioMixerSnapshot>& type);

    void TransitionTo(float duration) const;

    Ref<AudioMixer> mixer;
    AudioMixer::Parameters parameters;
};
