#pragma once

#include "engine/audio/Audio.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Plays every sound effect, and owns the sound setting.
class SFXPlayer : public Component {
public:
    static SFXPlayer* Instance();

    static bool IsActive();
    /// Mutes or unmutes every sound of the game, and remembers it.
    static void SetActive(bool on);

    /// These three rise in pitch while they come in quick succession.
    void PlayClaim() { PlayRamped(*claimSource, claimLeftTime, claimClip); }
    void PlaySpawn() { PlayRamped(*spawnSource, spawnLeftTime, spawnClip); }
    void PlayRank() { PlayRamped(*rankSource, rankLeftTime, rankNextClip); }

    void PlayRankCompleted() { PlayClip(rankCompletedClip); }
    void PlayThrow() { PlayClip(throwClip); }
    void PlaySuccess() { PlayClip(successClip); }
    void PlayLose() { PlayClip(loseClip); }
    void PlayBuy() { PlayClip(buyClip); }
    void PlayBump() { PlayClip(bumpClip); }
    void PlayImpact() { PlayClip(impactClip); }
    void PlayChainBreak() { PlayClip(chainBreakClip); }
    /// One time in three.
    void PlayWoodImpact();
    void PlayClip(const AudioClip& clip) { otherSource->PlayOneShot(clip); }

    Ref<AudioSource> claimSource, spawnSource, rankSource, otherSource;
    AudioClip throwClip, spawnClip, claimClip, successClip, loseClip, buyClip, bumpClip, impactClip, chainBreakClip;
    AudioClip rankNextClip, rankCompletedClip;
    AudioClip gateClip, powerUpClip, unboxClip, burstClip, switchClip;
    AudioClip sizzleClip, chompClip, splashClip, wobbleClip, whooshClip, humClip, shatterClip, fanfareClip;
    std::vector<AudioClip> woodImpactClips;
    float resetTime = 0.2f;  ///< Seconds of quiet after which the pitch falls back.
    float nextPitch = 0.05f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PlayRamped(AudioSource& source, float& leftTime, const AudioClip& clip) const;
    void CountDown(AudioSource& source, float& leftTime) const;

    float claimLeftTime = 0, spawnLeftTime = 0, rankLeftTime = 0;
};

}  // namespace vorrkal
