/*
 * Describes every sound effect as a list of synthesized tones and hands them to a new `SFXPlayer`.
 * `AddSounds` creates the player and its sources, then four setters fill the clips by theme. Most
 * clips are built from `Melody`, a run of notes, and `Thud`, a falling hit with a burst of noise,
 * joined by `operator+`; the rest list their tones by hand. Start times count from the start of
 * the clip, so joined parts sound together, not in turn.
 */
#include "content/sounds/Sounds.h"

#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

using enum Wave;
using Tones = std::vector<Tone>;

/// By semitones above middle C. Every tune keeps to C major, so that sounds which meet agree.
float Pitch(int semitones) { return 261.63f * std::exp2(float(semitones) / 12); }

/// One note after another; the last one rings on.
Tones Melody(Wave wave, std::initializer_list<int> notes, float beat, float volume, float lastSeconds) {
    // Note number i starts at i beats and lasts 2.5 beats, so neighbours overlap. With a beat of
    // 0.035 the notes {12, 19} start at 0 and 0.035 seconds; the first lasts 0.0875, the second
    // `lastSeconds`.
    Tones tones;
    for (const int note : notes)
        tones.push_back({wave, beat * float(tones.size()), beat * 2.5f, Pitch(note), 0, volume});
    // `notes` must not be empty, as there would be no last tone to change.
    tones.back().seconds = lastSeconds;
    return tones;
}

// Start times are kept as they are; a part that should come later must carry its own delay.
Tones operator+(Tones first, const Tones& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// `Thud(170, 0.24f, 1800)` gives a sine that falls from 170 to 68 hertz over 0.24 seconds, under
// noise that falls from 1800 to 540 and ends after 0.096.
Tones Thud(float hertz, float seconds, float brightness) {
    return {{Sine, 0, seconds, hertz, hertz * 0.4f, 0.6f},
            {Noise, 0, seconds * 0.4f, brightness, brightness * 0.3f, 0.3f, 0.002f}};
}

void SetPlayClips(SFXPlayer& sfx) {
    sfx.throwClip = {"Throw", Tones{{Noise, 0, 0.28f, 900, 5000, 0.3f, 0.05f}, {Sine, 0, 0.14f, 190, 460, 0.5f}}};
    sfx.spawnClip = {"Pop",
                     Tones{{Sine, 0, 0.09f, 330, 720, 0.42f, 0.003f}, {Noise, 0, 0.012f, 3000, 0, 0.08f, 0.002f}}};
    sfx.claimClip = {"Claim", Melody(Bell, {12, 19}, 0.035f, 0.11f, 0.2f)};
    sfx.bumpClip = {"Bump", Tones{{Triangle, 0, 0.2f, 180, 520, 0.35f}, {Sine, 0, 0.1f, 120, 70, 0.35f}}};
    sfx.impactClip = {"Impact", Thud(170, 0.24f, 1800)};
    sfx.chainBreakClip = {"ChainBreak",
                          Thud(130, 0.3f, 6000) + Melody(Bell, {31, 26, 33, 28, 24}, 0.045f, 0.13f, 0.3f)};
    // Three variants of one knock that differ only in the pitch of the sine.
    for (const int hertz : {310, 380, 450})
        sfx.woodImpactClips.emplace_back(fmt::format("Wood{}", hertz), Thud(float(hertz), 0.1f, 2600));
}

void SetItemClips(SFXPlayer& sfx) {
    sfx.gateClip = {"Gate", Melody(Bell, {12, 16, 19}, 0.04f, 0.2f, 0.4f)};
    sfx.powerUpClip = {"PowerUp", Melody(Square, {0, 7, 12, 19, 24}, 0.05f, 0.1f, 0.25f)};
    sfx.unboxClip = {"Unbox", Thud(260, 0.12f, 3200) + Melody(Bell, {19, 24, 28, 31}, 0.06f, 0.18f, 0.6f)};
    sfx.burstClip = {"Burst", Thud(210, 0.3f, 5000) + Melody(Triangle, {12, 19, 24}, 0.04f, 0.2f, 0.3f)};
    sfx.switchClip = {"Switch", Thud(520, 0.06f, 4000) + Melody(Triangle, {7, 0}, 0.07f, 0.25f, 0.2f)};
}

void SetHazardClips(SFXPlayer& sfx) {
    sfx.sizzleClip = {"Sizzle", Tones{{Noise, 0, 0.5f, 7000, 2500, 0.2f, 0.02f}, {Sine, 0, 0.16f, 150, 70, 0.3f}}};
    // The second tone starts at 0.07, just after the thud of 0.06 seconds has ended.
    sfx.chompClip = {"Chomp", Thud(420, 0.06f, 5000) + Tones{{Sine, 0.07f, 0.16f, 260, 90, 0.45f}}};
    sfx.splashClip = {"Splash",
                      Tones{{Noise, 0, 0.25f, 1100, 300, 0.3f, 0.01f}, {Sine, 0.03f, 0.14f, 110, 280, 0.35f}}};
    sfx.wobbleClip = {"Wobble", Tones{{Sine, 0, 0.1f, 240, 440, 0.3f},
                                      {Sine, 0.08f, 0.1f, 420, 280, 0.24f},
                                      {Sine, 0.16f, 0.16f, 290, 400, 0.18f}}};
    sfx.whooshClip = {"Whoosh", Tones{{Noise, 0, 0.45f, 600, 4500, 0.26f, 0.1f}}};
    // Both voices climb one octave, the triangle a fifth above the square all the way.
    sfx.humClip = {"Hum", Tones{{Square, 0, 0.6f, Pitch(-12), Pitch(0), 0.12f, 0.08f},
                                {Triangle, 0, 0.6f, Pitch(-5), Pitch(7), 0.16f, 0.08f}}};
    sfx.shatterClip = {"Shatter", Thud(240, 0.18f, 7000) + Melody(Bell, {36, 31, 38, 33}, 0.03f, 0.1f, 0.15f)};
    // The bells play the same tune an octave higher on the same beat; change both lists together.
    sfx.fanfareClip = {"Fanfare", Melody(Square, {7, 7, 7, 12, 16, 19}, 0.09f, 0.1f, 0.7f) +
                                      Melody(Bell, {19, 19, 19, 24, 28, 31}, 0.09f, 0.16f, 1)};
}

void SetResultClips(SFXPlayer& sfx) {
    // Starts at 0.4 seconds, together with the fifth note of the success melody, which has a beat
    // of 0.1.
    const Tones chord{{Triangle, 0.4f, 1, Pitch(0), 0, 0.2f},
                      {Triangle, 0.4f, 1, Pitch(7), 0, 0.15f},
                      {Triangle, 0.4f, 1, Pitch(16), 0, 0.12f}};
    sfx.successClip = {"Success", Melody(Bell, {7, 12, 16, 19, 24}, 0.1f, 0.3f, 1) + chord};
    // The added tone takes the fourth beat, 3 * 0.17 = 0.51, and slides down; its start must
    // follow any change of the beat.
    sfx.loseClip = {"Lose", Melody(Triangle, {7, 4, 2}, 0.17f, 0.3f, 0.4f) +
                                Tones{{Triangle, 0.51f, 0.8f, Pitch(-1), Pitch(-5), 0.32f}}};
    sfx.buyClip = {"Buy", Melody(Bell, {16, 19, 24, 28}, 0.05f, 0.22f, 0.45f)};
    // A single note is also the last one, so it lasts 0.07 seconds and the beat has no effect.
    sfx.rankNextClip = {"RankNext", Melody(Square, {7}, 0.03f, 0.14f, 0.07f)};
    sfx.rankCompletedClip = {"RankCompleted", Melody(Bell, {19, 24, 28, 31}, 0.07f, 0.24f, 0.8f)};
}

}  // namespace

void AddSounds(GameObject& root) {
    GameObject& object = root.AddChild("SFXPlayer");
    auto& sfx = object.Add<SFXPlayer>();
    // Each pointer gets an `AudioSource` of its own, all on the same object as the player.
    for (auto* source : {&sfx.claimSource, &sfx.spawnSource, &sfx.rankSource, &sfx.otherSource})
        *source = object.Add<AudioSource>();
    SetPlayClips(sfx);
    SetItemClips(sfx);
    SetHazardClips(sfx);
    SetResultClips(sfx);
}

}  // namespace vorrkal
