/*
 * Works out mixer parameters as they glide, and from them the gain of a group. No step runs each
 * frame: a glide is a start value and a start time, and `GetFloat` finds the present value from
 * the clock when asked. A snapshot starts one glide for each parameter it holds and leaves the
 * others as they are.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
    type.Operation("GetFloat", &AudioMixer::GetFloat).Operation("SetFloat", &AudioMixer::SetFloat);
}

float AudioMixer::GetFloat(const std::string& name) const {
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end()) throw Error("The mixer {} has no parameter \"{}\"", Path(), name);
    const auto found = glides.find(name);
    if (found == glides.end() || found->second.duration <= 0) return parameter->second;
    const Glide& glide = found->second;
    const auto progress = static_cast<float>((Time::ExactUnscaledNow() - glide.start) / glide.duration);
    return Lerp(glide.from, parameter->second, progress);
}

void AudioMixer::GlideTo(const std::string& name, float value, float duration) {
    // Read before anything is overwritten, so a glide that is cut short goes on from where it
    // stands: halfway from 0 to -20 the next one starts at -10. It also raises the error for an
    // unknown name before `glides` or `parameters` can gain an entry.
    const float from = GetFloat(name);
    glides[name] = {from, Time::ExactUnscaledNow(), duration};
    parameters[name] = value;
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer)
        .Field("volumeParameters", &AudioMixerGroup::volumeParameters);
}

float AudioMixerGroup::Gain() const {
    constexpr float Silence = -80;
    float decibels = 0;
    for (const std::string& name : volumeParameters) decibels += mixer->GetFloat(name);
    // Decibels add where factors multiply: -6 and -14 make -20, a factor of 0.1. With no
    // parameters the sum is 0 and the factor 1.
    return decibels > Silence ? std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Field("mixer", &AudioMixerSnapshot::mixer).Field("parameters", &AudioMixerSnapshot::parameters);
    type.Operation("TransitionTo", &AudioMixerSnapshot::TransitionTo);
}

void AudioMixerSnapshot::TransitionTo(float duration) const {
    for (const auto& [name, value] : parameters) mixer->GlideTo(name, value, duration);
}
