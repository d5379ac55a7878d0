#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"

namespace engine {

namespace detail {
class AudioDevice;
}

/// Plays clips, which overlap. Changes to its fields also reach what it is playing.
class AudioSource : public Component {
public:
    float pitch = 1;
    float volume = 1;
    bool mute = false;

    /// The sound plays to its end even if this source goes.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
};

/// The listener. Everything is silent until the device has been opened.
class Audio : public Object {
public:
    static Audio& Instance();
    Audio();
    ~Audio() override;

    /// Without a device it logs one line and stays silent.
    void OpenDevice();

    float volume = 1;
    /// Every clip that is played, heard or not.
    Subject<const AudioClip&, const AudioSource&> onPlay;

private:
    friend class AudioSource;
    std::unique_ptr<detail::AudioDevice> device;
};

}  // namespace engine
