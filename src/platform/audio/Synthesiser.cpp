#include "platform/audio/Synthesiser.h"

#include "platform/core/Random.h"

namespace {

constexpr float Tau = 2 * Pi;
/// As a share of the sample rate: safely under the half at which filters and waves break down.
constexpr float HighestFrequency = 0.45f;

size_t SampleAt(float seconds) {
    return static_cast<size_t>(RoundToInt(static_cast<double>(seconds) * SampleRate));
}

float PerSample(float hertz) {
    return Clamp(hertz / SampleRate, 0.0f, HighestFrequency);
}

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    void Tune(float hertz) { gain = std::tan(Pi * PerSample(hertz)); }

    float High(float input) {
        const float high = (input - (Damping + gain) * bandState - lowState) / (1 + gain * (Damping + gain));
        const float band = gain * high + bandState;
        low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return high;
    }

    float Low(float input) {
        High(input);
        return low;
    }

private:
    static constexpr float Damping = std::numbers::sqrt2_v<float>;

    float gain = 0;
    float low = 0;
    float bandState = 0;
    float lowState = 0;
};

/// A saw whose drop is rounded over two samples: a sharp one would add harsh false tones.
float Saw(float phase, float stride) {
    const auto corner = [&](float distance) {
        const float nearness = std::max(0.0f, 1 - distance / stride);
        return nearness * nearness;
    };
    return stride > 0 ? 2 * phase - 1 + corner(phase) - corner(1 - phase) : 0;
}

float Wave(Waveform wave, float phase, float stride, RandomStream& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(Tau * phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        case Waveform::Square: return Saw(glm::fract(phase + 0.5f), stride) - Saw(phase, stride);
        case Waveform::Saw: return Saw(phase, stride);
        case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

float Envelope(const SoundLayer& layer, float time) {
    if (time < layer.attack) return time / layer.attack;
    const float left = 1 - InverseLerp(layer.attack + layer.hold, layer.NoteLength(), time);
    return left * left * left;
}

/// What runs past the end of `samples` goes on at their start.
void AddNote(std::vector<float>& samples, size_t first, const SoundLayer& layer, float hertz,
             RandomStream& noise) {
    // Pitch and swell change slowly, and cost too much to work out for every sample.
    constexpr size_t ControlInterval = 16;
    Filter lowPass;
    Filter highPass;
    double phase = 0;
    float stride = 0;
    float level = 0;
    for (size_t i = 0, count = SampleAt(layer.NoteLength()); i < count; ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        if (i % ControlInterval == 0) {
            const float swing = std::sin(Tau * layer.rate * time);
            const float bend =
                std::exp2((layer.slide * time / layer.NoteLength() + layer.vibrato * swing) / 12);
            stride = PerSample(hertz * bend);
            level = layer.volume * (1 - layer.tremolo * (1 - swing) / 2);
            lowPass.Tune(layer.lowPass * bend);
            highPass.Tune(layer.highPass * bend);
        }
        float sample = Wave(layer.wave, static_cast<float>(phase), stride, noise);
        if (layer.lowPass > 0) sample = lowPass.Low(sample);
        if (layer.highPass > 0) sample = highPass.High(sample);
        samples[(first + i) % samples.size()] += sample * level * Envelope(layer, time);
        phase = glm::fract(phase + stride);
    }
}

/// Brings the loudest tenth of a second, which is about what an ear judges by, to one level.
void Normalise(std::vector<float>& samples, float loudness) {
    constexpr size_t Window = SampleRate / 10;
    constexpr float Level = 0.14f;
    constexpr float HighestPeak = 0.8f;
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= Window) energy -= samples[i - Window] * samples[i - Window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (mostEnergy <= 0) return;
    const auto found = static_cast<float>(std::sqrt(mostEnergy / Window));
    const float factor = Clamp(Level * loudness / found, 0.0f, HighestPeak / peak);
    for (float& sample : samples) sample *= factor;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> samples(std::max<size_t>(SampleAt(recipe.Length()), 1));
    // Not the run's stream: play must be the same whether or not a device asks for samples.
    RandomStream noise;
    for (const SoundLayer& layer : recipe.layers) {
        const std::vector<float>& pitches = layer.notes.pitches;
        for (size_t note = 0; note < layer.NoteCount(); ++note) {
            const float hertz = pitches[note % pitches.size()];
            if (hertz > 0) AddNote(samples, SampleAt(layer.NoteStart(note)), layer, hertz, noise);
        }
    }
    Normalise(samples, recipe.loudness);
    return samples;
}
