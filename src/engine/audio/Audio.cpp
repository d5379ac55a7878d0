/*
 * Plays synthesised clips through OpenAL on a fixed pool of voices. A source's `PlayOneShot`
 * announces the clip to the `onPlay` subscribers, then hands it to the device if one is open. The
 * device fetches or builds the clip's sample buffer, takes a voice and starts it. At the end of a
 * frame, `Update` copies the listener's volume and each living source's pitch, volume and mute to
 * the voices, so changes reach sounds already under way. Nothing is heard before `OpenDevice` has
 * succeeded.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Application.h"

namespace engine {
namespace {

/// While it lives, standard error goes nowhere: the sound libraries write a page of errors there when there is no
/// device, and the one line that says so is ours.
class QuietStandardError {
public:
    // Keeps a duplicate of descriptor 2, so that the destructor can put it back; if the duplicate
    // fails, nothing is redirected.
    QuietStandardError() : usual(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Text still buffered belongs to the usual output, so it must leave before the switch. The
        // destructor flushes for the opposite reason.
        std::fflush(stderr);
        if (usual >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (usual < 0) return;
        std::fflush(stderr);
        dup2(usual, STDERR_FILENO);
        close(usual);
    }

private:
    const int usual;
};

ALCdevice* OpenDefaultDevice() {
    const QuietStandardError quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

class detail::AudioDevice {
public:
    // `context` reads `device`, which works because `device` is declared first and members are
    // initialised in that order.
    AudioDevice() : device(OpenDefaultDevice()), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (!context) return;
        alcMakeContextCurrent(context);
        for (Voice& voice : voices) alGenSources(1, &voice.id);
    }

    ~AudioDevice() {
        if (context) {
            // The order matters: OpenAL refuses to delete a buffer that a source still uses, a
            // context must not be current when it is destroyed, and the device closes last.
            for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
            for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context; }

    void Play(const AudioClip& clip, AudioSource& source, float volumeScale) {
        const ALuint buffer = BufferOf(clip);
        // A hundred copies that begin together would only be loud.
        const auto isTwin = [&](const Voice& voice) {
            return voice.buffer == buffer && voice.frame == Time::FrameCount();
        };
        // The twin test looks at the clip and the frame, not at the source: the same clip from two
        // sources in one frame sounds once, with the first one's settings.
        if (std::ranges::any_of(voices, isTwin)) return;

        Voice& voice = FreeOrOldestVoice();
        // All but the OpenAL id is replaced, so a voice taken from a sounding clip stops following
        // its former source.
        voice = {voice.id, buffer, source, volumeScale, Time::FrameCount()};
        // The buffer of a playing source cannot be changed, so it is stopped first.
        alSourceStop(voice.id);
        alSourcei(voice.id, AL_BUFFER, ALint(buffer));
        // Done before the start, so that the first samples already have the right pitch and gain.
        FollowSource(voice);
        alSourcePlay(voice.id);
    }

    void Update(float listenerVolume) {
        alListenerf(AL_GAIN, Clamp01(listenerVolume));
        for (Voice& voice : voices) {
            // A finished voice lets go of its source. One whose source is gone but still sounds
            // keeps its last pitch and gain.
            if (voice.source && !IsPlaying(voice)) voice.source = nullptr;
            if (voice.source) FollowSource(voice);
        }
    }

private:
    struct Voice {
        ALuint id = 0;
        ALuint buffer = 0;
        Ref<AudioSource> source;
        float volumeScale = 1;
        int frame = -1;
    };

    static bool IsPlaying(const Voice& voice) {
        ALint state = 0;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    static void FollowSource(const Voice& voice) {
        // OpenAL takes only pitches above zero, hence the floor. For the gain, a volume of 0.8 and
        // a scale of 0.5 give 0.4.
        alSourcef(voice.id, AL_PITCH, std::max(voice.source->pitch, 0.01f));
        alSourcef(voice.id, AL_GAIN, voice.source->mute ? 0 : Clamp01(voice.source->volume * voice.volumeScale));
    }

    Voice& FreeOrOldestVoice() {
        const auto free = std::ranges::find_if_not(voices, IsPlaying);
        // `frame` is when the voice started, so the smallest is the sound that began longest ago;
        // it is cut off.
        return free != voices.end() ? *free : *std::ranges::min_element(voices, {}, &Voice::frame);
    }

    ALuint BufferOf(const AudioClip& clip) {
        // A new name gets a zero entry, which OpenAL does not use for a real buffer, so zero means
        // "not built yet". Clips that share a name share the samples of the first one played.
        ALuint& buffer = buffers[clip.Name()];
        if (buffer) return buffer;
        std::vector<int16_t> samples;
        for (const float sample : clip.Synthesise()) samples.push_back(int16_t(sample * INT16_MAX));
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), kSampleRate);
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, 48> voices;
    std::map<std::string, ALuint> buffers;
};

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip) return;
    Audio& audio = Audio::Instance();
    // Comes before the device check, so subscribers hear of clips in silence too.
    audio.onPlay.Emit(clip, *this);
    if (audio.device) audio.device->Play(clip, *this, volumeScale);
}

Audio& Audio::Instance() { return App().Service<Audio>(); }

Audio::Audio() {
    App().On(Phase::EndOfFrame).Subscribe(this, [this] {
        if (device) device->Update(volume);
    });
}

Audio::~Audio() = default;

void Audio::OpenDevice() {
    device = std::make_unique<detail::AudioDevice>();
    if (device->IsOpen()) return;
    // A null `device` is what the other methods take for silence.
    device.reset();
    log::Info("No sound device: playing on in silence");
}

}  // namespace engine
