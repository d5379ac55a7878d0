/*
 * Checks a synthesised tone's pitch, peak and quiet ends.
 */
#include "engine/audio/Audio.h"

#include "support/TestApp.h"

using namespace engine;

namespace {

TEST(Synthesiser, ATonesPitchIsRightAndItNeitherClicksNorClips) {
    const auto samples = AudioClip("A", {{.seconds = 1, .hertz = 440, .volume = 3}}).Synthesise();
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    // A wave rises through zero once per cycle, so one second at 440 Hz gives about 440.
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_LE(std::ranges::max(samples), 1);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 1e-3);
}

}  // namespace
