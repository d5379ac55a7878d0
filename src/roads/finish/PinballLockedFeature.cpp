/*
 * Keeps the obstacles of the pinball board that balls wear down, and opens them when their hit
 * points run out. SetData must come first: it reads the feature's data and takes the hit points
 * from the prefs, or from the data times a remote factor. FindItems then links the items to unlock
 * and shows the feature closed or open. A touching ball goes out of play and lowers the hit points
 * through TakeDamage. The animated kind opens in place, while the dome announces its break and,
 * when the level end completes, moves the player on to the next one.
 */
#include "roads/finish/PinballLockedFeature.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/text/WorldText.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "level/data/ItemSettings.h"
#include "level/loader/LevelEditorItem.h"
#include "level/triggers/BallTrigger.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteKeywords.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/balls/Ball.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {
namespace {

using Prefs = PlayerPrefsController;

// Damage alone takes the cracks to this value, and BreakRoutine starts from it, so the break goes
// on without a jump.
constexpr float kCrackAtNoHp = 0.5f;
// The way down covers twice the distance and gets twice the time, so a whole pulse lasts 4 x
// 0.0875 = 0.35 seconds.
constexpr float kPulseUp = 1.05f, kPulseDown = 0.95f, kPulseSeconds = 0.0875f;

int LevelEndIndex() { return Prefs::GetPinballLevelEndCurrentIndex(); }

void Haptic(HapticTypes type) {
    if (GameStatusHandler* hub = GameStatusHandler::Instance()) hub->PlayHaptic(type);
}

}  // namespace

// A missing entry, or one that is no factor above 0 and within the setting's range, counts as 1.
float PinballLevelEndFactor(int levelEndIndex) {
    const RemoteList& setting = RemoteKeywords::LevelEndCounts;
    const std::vector<std::string> counts = Split(setting(), ',');
    // A negative slot becomes a huge size_t and is treated as a missing entry. With the setting
    // "1,1.5,2", slot 1 gives 1.5.
    const size_t at = size_t(RemoteValues::PinballLevelEndSlot(levelEndIndex));
    if (at >= counts.size()) {
        ReportBadValue("level_end_counts", fmt::format("has no entry for level end {}", at));
        return 1;
    }
    const std::optional<float> factor = ParseFloat(counts[at]);
    if (factor && *factor > 0 && setting.bounds.Holds(*factor)) return *factor;
    ReportBadValue("level_end_counts", fmt::format("entry {} \"{}\" is no factor above 0", at, counts[at]));
    return 1;
}

void PinballFinishLockedFeature::OnEnable() {
    listening = {
        Bus().Subscribe<GameEvents::OnBallDamageCalculated>(
            this, [this](const GameEvents::OnBallDamageCalculated& event) { ballDamage = event.ballDamage; }),
        Bus().Subscribe<GameEvents::OnPinballLevelEndCompleted>(this, [this] { OnPinballLevelEndCompleted(); }),
        Bus().Subscribe<GameEvents::OnNextLevelEnd>(this, [this] { Prefs::ClearKey(UID(), LevelEndIndex()); }),
    };
}

void PinballFinishLockedFeature::OnDisable() {
    for (const Subscription& subscription : listening) subscription.End();
}

int64_t PinballFinishLockedFeature::UID() const {
    const auto* item = GetComponent<LevelEditorItem>();
    return item ? item->UID : 0;
}

void PinballFinishLockedFeature::SetData(const std::string& data) {
    const auto read = TryJson<PinballFinishLockedFeatureData>("pinball feature", data);
    // Data that cannot be read changes nothing; on a first load hasData then stays false, and
    // FindItems does nothing.
    if (!read) return;
    featureData = *read;
    hasData = true;
    // Fixed at load and used for storing and reading from here on. It must be set before StoredHP,
    // which builds its key from it.
    loadedLevelEnd = LevelEndIndex();
    if (const std::optional<int> stored = StoredHP()) {
        hp = float(*stored);
    } else {
        // Rounded down to whole points: 25 with a factor of 1.5 gives 37. It is stored at once, so
        // a later load in the same level end finds this value and does not work it out again.
        hp = std::floor(float(featureData.HP) * PinballLevelEndFactor(loadedLevelEnd));
        StoreHP();
    }
    isDead = false;
    DisplayHealth();
}

void PinballFinishLockedFeature::RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                                          const std::vector<Ref<LevelEditorPreset>>&) {
    FindItems(items);
}

void PinballFinishLockedFeature::FindItems(const std::vector<Lease<LevelEditorItem>>& items) {
    if (!hasData) return;
    unlockItems.clear();
    for (const int64_t uid : featureData.UnlockItemsUIDs) {
        // An id with no matching item is left out without a report.
        const auto found = std::ranges::find_if(items, [uid](const auto& item) { return item && item->UID == uid; });
        if (found != items.end()) unlockItems.emplace_back(found->Get());
    }
    // The items and the feature stand in for each other: stored hit points of 0 mean it was opened
    // before, so the items show and the feature is hidden.
    ShowUnlockItems(hp <= 0);
    gameObject.SetActive(hp > 0);
}

void PinballFinishLockedFeature::ShowUnlockItems(bool show) const {
    for (const auto& item : unlockItems) {
        if (item) item->gameObject.SetActive(show);
    }
}

void PinballFinishLockedFeature::OnTriggerEnter(Collider& other) {
    if (Ball* ball = BallOf(other)) OnBallTouched(*ball);
}

void PinballFinishLockedFeature::OnBallTouched(Ball& ball) {
    // The ball leaves play before the damage is dealt, because the damage can open the feature or
    // break the dome, and the manager then closes the balls still in play.
    ball.TakeOutOfPlay();
    Bus().Fire(GameEvents::OnBallClosedLevelEnd{&ball});
    // A damage of 0 counts as 1, so a ball that touches with no damage announced still takes a
    // point off.
    TakeDamage(ballDamage == 0 ? 1 : ballDamage);
}

void PinballFinishLockedFeature::TakeDamage(float damage) {
    hp = std::max(hp - damage, 0.f);
    // Less than one point counts as none. With 3 left and a damage of 2.5, the remaining 0.5
    // becomes 0 and the feature opens.
    if (hp < 1) hp = 0;
    DisplayHealth();
    // isDead is set by the first call that reaches 0, so further damage does not open it again.
    if (hp > 0 || std::exchange(isDead, true)) return;
    Open();
}

void PinballFinishLockedFeature::Open() {
    // Stored at once: hidden, it hears no more of the level end.
    StoreHP();
    ShowUnlockItems(true);
    gameObject.SetActive(false);
}

void PinballFinishLockedFeature::DisplayHealth() const {
    if (hpText) hpText->text = std::to_string(int(hp));
}

// Stored hit points that are no count start the feature over, whole.
std::optional<int> PinballFinishLockedFeature::StoredHP() const {
    // A stored 0 is a valid result and differs from a missing key: it means the feature was
    // already opened in this level end.
    if (!Prefs::KeyExist(UID(), loadedLevelEnd)) return std::nullopt;
    const int stored = Prefs::GetPinballLevelEndItemsHP(UID(), loadedLevelEnd);
    if (stored >= 0) return stored;
    ReportBadValue(fmt::format("hp_{}_{}", UID(), loadedLevelEnd), "holds no count of hit points");
    return std::nullopt;
}

// Written under the level end that was loaded, not the current one. A feature that hears of the
// completion after the dome has moved the index on still writes to the right key.
void PinballFinishLockedFeature::StoreHP() const { Prefs::SetPinballLevelEndItemsHP(UID(), loadedLevelEnd, int(hp)); }

void PinballFinishLockedFeature::OnPinballLevelEndCompleted() { StoreHP(); }

// The animated feature

void PinballFinishLockedAnimator::SetData(const std::string& data) {
    if (unlockFx) unlockFx->SetActive(false);
    PinballFinishLockedFeature::SetData(data);
    if (!animatedTransform) return;
    Transform& part = *animatedTransform;
    // The pose is taken at the first load only, before an opening can have moved the part. Later
    // loads put the part back into it.
    if (!animatedDefault) animatedDefault = Pose{part.LocalPosition(), part.LocalEulerAngles(), part.LocalScale()};
    part.SetLocalPosition(animatedDefault->position);
    part.SetLocalEulerAngles(animatedDefault->euler);
    part.SetLocalScale(animatedDefault->scale);
    if (animator) animator->SetBool("isTriggered", false);
    if (touchCollider) touchCollider->SetEnabled(true);
    if (hpText) hpText->gameObject.SetActive(true);
}

void PinballFinishLockedAnimator::OnBallTouched(Ball& ball) {
    if (hp > 0) {
        // A new hit restarts the pulse, so under steady hits the animation stays triggered until
        // triggerRestoreWait has passed since the last one.
        triggerRestoreCoroutine.Stop();
        triggerRestoreCoroutine = StartRoutine(TriggerPulse());
        if (hitFx) {
            // Placed before the base call, which takes the ball out of play.
            hitFx->transform.SetPosition(ball.transform.Position());
            hitFx->Play();
        }
    }
    PinballFinishLockedFeature::OnBallTouched(ball);
}

Routine PinballFinishLockedAnimator::TriggerPulse() {
    if (animator) animator->SetBool("isTriggered", true);
    co_await Seconds(triggerRestoreWait);
    if (animator) animator->SetBool("isTriggered", false);
}

void PinballFinishLockedAnimator::FindItems(const std::vector<Lease<LevelEditorItem>>& items) {
    PinballFinishLockedFeature::FindItems(items);
    // It opens in place, so it stays to be seen either way; one opened before stands open, without a fanfare.
    gameObject.SetActive(true);
    if (hp <= 0) return ShowOpen(false);
    if (!animatedTransform) return;
    // While it is closed, the items hang on the animated part and so move along with it when it
    // opens.
    for (const auto& item : unlockItems) {
        if (item) item->transform.SetParent(*animatedTransform);
    }
}

void PinballFinishLockedAnimator::Open() {
    // The base Open is not called, because it would hide the feature; the storing it does is
    // repeated here.
    StoreHP();
    Haptic(HapticTypes::Success);
    if (unlockFx) unlockFx->SetActive(true);
    ShowOpen(true);
}

void PinballFinishLockedAnimator::ShowOpen(bool isOpening) {
    // Started at the clip's length, the animation shows its open end at once; started at 0, it
    // plays through.
    if (animator) animator->Play("Openning", isOpening ? 0 : animator->ClipLength("Openning"));
    if (touchCollider) touchCollider->SetEnabled(false);
    if (hpText) hpText->gameObject.SetActive(false);
    ShowUnlockItems(true);
}

// The dome

void PinballFinishLockedDome::OnCreate() {
    // The resting scale and tilt are kept before a pulse or shake can change them. Both animations
    // start from these and return to them.
    if (domeRenderer) defaultDomeScale = domeRenderer->LocalScale();
    if (chest) defaultChestEuler = chest->transform.LocalEulerAngles();
}

void PinballFinishLockedDome::OnEnable() {
    PinballFinishLockedFeature::OnEnable();
    isDead = false;
}

Vec3 PinballFinishLockedDome::MiddlePoint() const { return (domeRenderer ? *domeRenderer : transform).Position(); }

void PinballFinishLockedDome::SetData(const std::string& data) {
    PinballFinishLockedFeature::SetData(data);
    // hp may be what an earlier run left over, so the full strength is worked out anew as the
    // measure for the cracks.
    remotedHp = int(std::floor(float(featureData.HP) * PinballLevelEndFactor(LevelEndIndex())));
    UpdateCracks();
    if (hpText) hpText->gameObject.SetActive(true);
}

void PinballFinishLockedDome::OnBallTouched(Ball& ball) {
    if (hp > 0) {
        if (breakFx) breakFx->Play();
        onTouched.Emit();
        if (domeRenderer) {
            Transform& dome = *domeRenderer;
            domeScaleSequence.Kill();
            // A hit in the middle of a pulse would otherwise begin the new one from a half-grown
            // size.
            dome.SetLocalScale(defaultDomeScale);
            domeScaleSequence =
                tween::NewSequence(this)
                    .Append(tween::Scale(this, dome, defaultDomeScale * kPulseUp, kPulseSeconds).SetEase(Ease::Linear))
                    .Append(tween::Scale(this, dome, defaultDomeScale * kPulseDown, kPulseSeconds * 2)
                                .SetEase(Ease::Linear))
                    .Append(tween::Scale(this, dome, defaultDomeScale, kPulseSeconds).SetEase(Ease::Linear));
        }
    }
    PinballFinishLockedFeature::OnBallTouched(ball);
}

// Unlike a plain feature's, a dome's hit points are not rounded: at 0.5 it still stands.
void PinballFinishLockedDome::TakeDamage(float damage) {
    hp = std::max(hp - damage, 0.f);
    DisplayHealth();
    if (hp > 0) return UpdateCracks();
    // The event below makes the manager close the remaining balls, and each of those calls
    // TakeDamage again. The flag keeps the dome from breaking a second time.
    if (std::exchange(isDead, true)) return;
    if (hpText) hpText->gameObject.SetActive(false);
    Haptic(HapticTypes::Success);
    onBroken.Emit();
    // Open is not used here: the dome stays active, as it must still hear the level end complete
    // to record the win.
    Bus().Fire<GameEvents::OnPinballDomeBroken>();
    StartRoutine(BreakRoutine());
}

void PinballFinishLockedDome::SetCrack(float value) {
    crackValue = value;
    onCracked.Emit(value);
}

void PinballFinishLockedDome::UpdateCracks() {
    // Full hit points of 0 would make the division below one by zero.
    if (remotedHp == 0) return SetCrack(0);
    // The share of lost hit points, scaled to at most 0.5: with 30 left of 100 it is 0.7, which
    // gives a crack of 0.35. Hit points above the full value, possible when a stored count meets a
    // lowered factor, are clamped to no crack.
    SetCrack(kCrackAtNoHp * Clamp((hp - float(remotedHp)) / (0 - float(remotedHp)), 0.f, 1.f));
}

Routine PinballFinishLockedDome::BreakRoutine() {
    // About 25 steps of 0.04 seconds, so the chest opens roughly a second after the break.
    for (float crack = kCrackAtNoHp; crack <= 1; crack += 0.02f) {
        SetCrack(crack);
        co_await Seconds(0.04f);
    }
    if (chest) chest->Play("ChestOpen");
}

void PinballFinishLockedDome::DomeTutorialRoutine(std::function<void()> onComplete) {
    StartRoutine(TutorialRoutine(std::move(onComplete)));
}

Routine PinballFinishLockedDome::TutorialRoutine(std::function<void()> onComplete) {
    co_await Seconds(0.4f);
    for (float crack = 0; crack <= 1; crack += 0.04f) {
        SetCrack(crack);
        co_await Seconds(0.02f);
    }
    // Adding 0.04 again and again may stop just short of 1, so the full crack is set outright.
    SetCrack(1);
    if (chest) chest->transform.SetLocalEulerAngles(defaultChestEuler);
    ShakeChest(0.5f);
    // Slightly longer than the shake of 0.5 seconds, so the chest is at rest before the cracks
    // close.
    co_await Seconds(0.6f);
    for (float crack = 1; crack > 0; crack -= 0.04f) {
        SetCrack(crack);
        co_await Seconds(0.05f);
    }
    // The show ran the cracks up and down regardless of damage; this puts back the value that
    // belongs to the current hit points.
    UpdateCracks();
    // The manager starts its wait for a tap from this callback, so it must be reached for the run
    // to go on.
    if (onComplete) onComplete();
}

void PinballFinishLockedDome::ShakeChest(float seconds) {
    if (!chest) return;
    Transform& box = chest->transform;
    const auto tilt = [&](float degrees, float share) {
        const Vec3 to{defaultChestEuler.x + degrees, defaultChestEuler.y, defaultChestEuler.z};
        return tween::LocalRotate(this, box, to, seconds * share).SetEase(Ease::Linear);
    };
    chestShakeSequence.Kill();
    // The shares add up to 1. The first and last moves cover 10 degrees and the middle ones 20 in
    // twice the time, so the chest swings at an even speed.
    chestShakeSequence = tween::NewSequence(this)
                             .Append(tilt(10, 0.125f))
                             .Append(tilt(-10, 0.25f))
                             .Append(tilt(10, 0.25f))
                             .Append(tilt(-10, 0.25f))
                             .Append(tilt(0, 0.125f));
}

void PinballFinishLockedDome::OnPinballLevelEndCompleted() {
    StoreHP();
    // A dome that still stands keeps its level end: the index does not move, and the next load
    // goes on from the hit points just stored.
    if (hp > 0) return;
    const int won = loadedLevelEnd;
    Prefs::SetPinballLevenEndCompleteCount(won, Prefs::GetPinballLevelEndCompleteCount(won) + 1);
    // Must come before OnNextLevelEnd, whose listeners clear the stored hit points under the
    // current index. With level end 3 won, the index becomes 4 and the keys of 4 are cleared.
    Prefs::SetPinballLevelEndCurrentIndex(won + 1);
    Analytics::SendEvent("level_end_passed", {{"level_end_index", won}});
    Analytics::SendEvent("level_end_unlocked", {{"level_end_index", won + 1}});
    Bus().Fire<GameEvents::OnNextLevelEnd>();
}

}  // namespace vorrkal
