#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

enum class Wave {
    Sine,
    Triangle,
    Square,  ///< With rounded edges.
    Bell,    ///< A sine with overtones that fade sooner.
    Noise,   ///< Filtered: the frequency sets how bright it is.
};

/// One note: it rises over `attack`, then dies away until `seconds` are over, gliding from `hertz` to `endHertz`.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;
    float seconds = 0.2f;
    float hertz = 440;
    float endHertz = 0;  ///< 0: no glide.
    float volume = 0.5f;
    float attack = 0.004f;  ///< Below about 2 ms the note begins with a click.
};

/// A synthesised sound; cheap to copy. The name is its identity. An empty clip plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::vector<Tone> tones);

    explicit operator bool() const { return bool(data); }
    const std::string& Name() const { return data->name; }
    /// Mono, between -1 and 1.
    std::vector<float> Synthesise() const;

private:
    struct Data {
        std::string name;
        std::vector<Tone> tones;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace engine
