/*
 * Turns each frame's list of voices into OpenAL sources. One `Output` for the run owns the device,
 * its context, the sources and the sample buffers. `Play` compares the list with the sources it
 * already has by play id, and so starts, adjusts or fades each one. `Open` or `OpenLoopback` has
 * to succeed first, as without a context `Play` does nothing.
 */
#include "platform/audio/AudioDevice.h"

#include <deque>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/Synthesiser.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace AudioDevice {
namespace {

// Owns the device and all that was made on it. Either both `device` and `context` are set or,
// after a failed `Open`, neither is.
class Output {
public:
    ~Output() { Close(); }

    /// Takes over `opened`, which may be null.
    bool Open(ALCdevice* opened, const ALCint* attributes) {
        Close();
        device = opened;
        if (device) context = alcCreateContext(device, attributes);
        if (context && alcMakeContextCurrent(context)) {
            // `AudioSource` has already put distance into the gain, so OpenAL must not weaken a
            // voice again.
            alDistanceModel(AL_NONE);
            return true;
        }
        Close();
        return false;
    }

    // Whatever is left in `ended` after the loop was not asked for this frame. If 3 and 4 were
    // playing and the voices are 4 and 5, then 4 is adjusted, 5 starts and 3 fades out.
    void Play(std::span<const Voice> voices) {
        if (!context) return;
        std::map<uint64_t, ALuint> ended = std::exchange(sources, {});
        for (const Voice& voice : voices) {
            if (auto known = ended.extract(voice.playId)) {
                Adjust(known.mapped(), voice);
                sources.insert(std::move(known));
            } else {
                Start(voice);
            }
        }
        for (const auto& [playId, source] : ended) FadeOut(source);
        // Every entry waits equally long, so the front is the first to fall due. One that fades
        // from frame 100 has 106 as its last, and is deleted by the first call from frame 107 on.
        for (; !fading.empty() && fading.front().lastFrame < Time::Frame(); fading.pop_front())
            alDeleteSources(1, &fading.front().source);
    }

    ALCdevice* device = nullptr;

private:
    struct Fading {
        ALuint source;
        int64_t lastFrame;
    };

    void Start(const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        // With every source taken, the voice joins in once one is free.
        if (!alIsSource(source)) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        // A voice may start late, after a pause or a shortage of sources, so it begins at its
        // place in the clip. From then on the device keeps its own time, and `Adjust` leaves the
        // offset alone.
        alSourcef(source, AL_SEC_OFFSET, voice.elapsed);
        Adjust(source, voice);
        alSourcePlay(source);
        sources[voice.playId] = source;
    }

    static void Adjust(ALuint source, const Voice& voice) {
        alSourcei(source, AL_LOOPING, voice.loop);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcef(source, AL_GAIN, voice.gain);
        // Puts the voice on a half circle of radius 1 before the listener: a pan of 0.6 gives x
        // 0.6 and z -0.8. A pan outside -1 to 1 would make the root not a number.
        alSource3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
    }

    /// The mixer glides to a new gain, where an outright stop would click.
    void FadeOut(ALuint source) {
        constexpr int GlideFrames = 6;
        alSourcef(source, AL_GAIN, 0);
        fading.push_back({source, Time::Frame() + GlideFrames});
    }

    // OpenAL names no buffer 0, so a 0 that the map has just made means that the clip is yet to be
    // synthesised. OpenAL copies the samples, and the buffer then serves every later play until
    // `Close`.
    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = buffers[clip.InstanceId()];
        if (buffer) return buffer;
        const std::vector<float> samples = Synthesise(clip);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), SampleRate);
        return buffer;
    }

    // The order matters: a buffer cannot be deleted while a source uses it, and a device cannot be
    // closed before its context is gone. The exchanges leave everything empty, so a second call
    // does nothing.
    void Close() {
        if (context) {
            for (const auto& [playId, source] : std::exchange(sources, {})) alDeleteSources(1, &source);
            for (const Fading& entry : std::exchange(fading, {})) alDeleteSources(1, &entry.source);
            for (const auto& [clip, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(context, nullptr));
        }
        if (device) alcCloseDevice(std::exchange(device, nullptr));
    }

    ALCcontext* context = nullptr;
    /// By play.
    std::map<uint64_t, ALuint> sources;
    std::deque<Fading> fading;
    /// By the clip's instance id.
    std::map<int, ALuint> buffers;
};

PerRun<Output> output;

/// Null if there is none. Drivers that find no card fill standard error with their search, so that is shut
/// meanwhile.
ALCdevice* OpenDefaultDevice() {
    // A second descriptor for standard error, by which it is put back once the search is over.
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (kept >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    close(nowhere);
    return device;
}

}  // namespace

void Open() {
    if (!output->Open(OpenDefaultDevice(), nullptr))
        Log::Warning("There is no sound device: the game runs silent");
}

void OpenLoopback() {
    // Pairs of names and values, ended by 0. Stereo floats are what lets `Record` take each sample
    // pair as one `Vec2`.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             SampleRate,
                             0};
    if (!output->Open(alcLoopbackOpenDeviceSOFT(nullptr), format))
        throw Error("Cannot open a loopback sound device");
}

std::vector<Vec2> Record() {
    std::vector<Vec2> samples(SampleRate / Time::FramesPerSecond);
    if (output->device)
        alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Play(std::span<const Voice> voices) {
    output->Play(voices);
}

}  // namespace AudioDevice
