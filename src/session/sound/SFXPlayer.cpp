/*
 * Stores the sound setting, applies it as the overall volume, and raises the pitch of quickly
 * repeated sounds. Each ramped source has its own timer, which OnUpdate runs down and PlayRamped
 * refills.
 */
#include "session/sound/SFXPlayer.h"

#include "engine/storage/Prefs.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {
namespace {

constexpr PrefInt SfxKey{"sfx_Enabled"};  // Despite its name, 0 is on.

}  // namespace

SFXPlayer* SFXPlayer::Instance() { return InstanceSlot<SFXPlayer>().Get(); }

bool SFXPlayer::IsActive() { return SfxKey.Get() == 0; }

void SFXPlayer::SetActive(bool on) {
    SfxKey.Set(on ? 0 : 1);
    Audio::Instance().volume = on ? 1 : 0;
}

void SFXPlayer::OnCreate() {
    InstanceSlot<SFXPlayer>() = this;
    SetActive(IsActive());
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [] { SetActive(IsActive()); });
}

void SFXPlayer::OnUpdate() {
    CountDown(*claimSource, claimLeftTime);
    CountDown(*spawnSource, spawnLeftTime);
    CountDown(*rankSource, rankLeftTime);
}

void SFXPlayer::CountDown(AudioSource& source, float& leftTime) const {
    leftTime -= Time::Delta();
    if (leftTime > 0) return;
    // The timer restarts instead of stopping, so it also runs in silence. With the default step, a
    // play from pitch 1 therefore already sounds at 1.05, and the next within 0.2 seconds at 1.1.
    leftTime = resetTime;
    source.pitch = 1;
}

void SFXPlayer::PlayRamped(AudioSource& source, float& leftTime, const AudioClip& clip) const {
    if (leftTime > 0) {
        leftTime = resetTime;
        source.pitch = Clamp(source.pitch + nextPitch, 1, 4);
    }
    source.PlayOneShot(clip);
}

void SFXPlayer::PlayWoodImpact() {
    if (Random().Range(0, 3) == 0 && !woodImpactClips.empty()) PlayClip(Random().Pick(woodImpactClips));
}

}  // namespace vorrkal
