/*
 * Turns a clip's list of tones into samples. Each tone is added by `Mix` at its own start time,
 * with an oscillator of its own, into one buffer that grows as needed; `Synthesise` then bends the
 * sum into range.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

// Keeps its phase from sample to sample, so a gliding pitch makes no jumps. The fixed seed gives a
// clip the same noise each time.
class Oscillator {
public:
    float Next(Wave wave, float hertz, float loudness) {
        const float step = hertz / kSampleRate;
        // Counted in whole cycles: 440 Hz adds about 0.01 per sample.
        turns += step;
        const auto partial = [this](double ratio) { return float(std::sin(2 * kPi * ratio * turns)); };
        switch (wave) {
            case Wave::Sine: return partial(1);
            case Wave::Triangle: return std::asin(partial(1)) * 2 / kPi;
            case Wave::Square: return std::tanh(3 * partial(1)) * 0.7f;
            case Wave::Bell:
                // The envelope is applied again to the overtones: at a loudness of 0.5 their
                // shares drop from 0.25 and 0.15 to 0.125 and 0.0375.
                return 0.7f * partial(1) + loudness * (0.25f * partial(2) + 0.15f * loudness * partial(4.2));
            case Wave::Noise: return NextNoise(1 - std::exp(-2 * kPi * step));
        }
        return 0;
    }

private:
    float NextNoise(float smoothing) {
        filtered += (random.Range(-1.f, 1.f) - filtered) * smoothing;
        return filtered / std::sqrt(smoothing) * 0.7f;  // The filter takes loudness away as well as brightness.
    }

    double turns = 0;
    float filtered = 0;
    RandomGenerator random{7};
};

void Mix(const Tone& tone, std::vector<float>& samples) {
    const auto first = size_t(tone.start * kSampleRate), count = size_t(tone.seconds * kSampleRate);
    samples.resize(std::max(samples.size(), first + count));
    // A ratio, so the glide is even to the ear: from 440 to 880 Hz it passes 622 Hz halfway.
    const float glide = tone.endHertz > 0 ? tone.endHertz / tone.hertz : 1;
    Oscillator oscillator;
    for (size_t i = 0; i < count; ++i) {
        const float progress = float(i) / float(count);
        const float loudness =
            Clamp01(progress * tone.seconds / std::max(tone.attack, 1e-4f)) * std::pow(1 - progress, 2.5f);
        samples[first + i] +=
            tone.volume * loudness * oscillator.Next(tone.wave, tone.hertz * std::pow(glide, progress), loudness);
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<Tone> tones)
    : data(std::make_shared<Data>(Data{std::move(name), std::move(tones)})) {}

std::vector<float> AudioClip::Synthesise() const {
    std::vector<float> samples;
    for (const Tone& tone : data->tones) Mix(tone, samples);
    for (float& sample : samples) sample = std::tanh(sample);  // Loud chords bend instead of clipping.
    return samples;
}

}  // namespace engine
