#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Subject.h"
#include "engine/text/Json.h"
#include "engine/tween/Tween.h"
#include "foundation/Engine.h"
#include "level/data/ItemContracts.h"

namespace engine {
class Animator;
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vorrkal {

class Ball;
class LevelEditorItem;

/// The settings of a locked feature of the pinball board.
struct PinballFinishLockedFeatureData {
    int HP = 0;                            ///< Before the level end's factor of `level_end_counts`.
    std::vector<int64_t> UnlockItemsUIDs;  ///< The board items that it hides until it opens.
    void Fields(auto& f) { f("HP", HP)("UnlockItemsUIDs", UnlockItemsUIDs); }
};

/// The hit-point factor of that pinball level end: its entry of `level_end_counts`, and 1 where the list is short.
float PinballLevelEndFactor(int levelEndIndex);

/// A board item with hit points that the balls it swallows wear down. Once they run out it disappears and shows the
/// items it locks. Its hit points are kept for each pinball level end, so the damage carries over between levels.
class PinballFinishLockedFeature : public Component, public ICustomData, public IItemReferrer {
public:
    Ref<WorldText> hpText;
    std::vector<Ref<LevelEditorItem>> unlockItems;

    void SetData(const std::string& data) override;
    std::string GetData() const override { return ToJsonText(featureData); }
    void RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                  const std::vector<Ref<LevelEditorPreset>>& presets) override;

    float HP() const { return hp; }
    bool IsDead() const { return isDead; }
    virtual void TakeDamage(float damage);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void OnBallTouched(Ball& ball);
    virtual void OnPinballLevelEndCompleted();
    virtual void FindItems(const std::vector<Lease<LevelEditorItem>>& items);
    virtual void Open();
    void DisplayHealth() const;
    void ShowUnlockItems(bool show) const;
    /// Keeps the hit points under the level end that was current when the board was built.
    void StoreHP() const;
    /// Those of this level end, when a count of them was stored.
    std::optional<int> StoredHP() const;
    int64_t UID() const;

    float hp = 0;
    bool isDead = false;
    float ballDamage = 0;
    bool hasData = false;
    int loadedLevelEnd = 0;
    PinballFinishLockedFeatureData featureData;
    std::vector<Subscription> listening;
};

/// A locked feature that opens in place with an animation, and carries its items on its moving part until then.
class PinballFinishLockedAnimator : public PinballFinishLockedFeature {
public:
    Ref<Animator> animator;  ///< A bool "isTriggered", and the state "Openning".
    Ref<Transform> animatedTransform;
    Ref<Collider> touchCollider;
    Ref<GameObject> unlockFx;
    Ref<ParticleSystem> hitFx;
    float triggerRestoreWait = 0.3f;

    void SetData(const std::string& data) override;

protected:
    void OnBallTouched(Ball& ball) override;
    void FindItems(const std::vector<Lease<LevelEditorItem>>& items) override;
    void Open() override;
    /// Opening now, or open since an earlier level.
    void ShowOpen(bool isOpening);

private:
    Routine TriggerPulse();

    struct Pose {
        Vec3 position, euler, scale;
    };
    std::optional<Pose> animatedDefault;
    RoutineHandle triggerRestoreCoroutine;
};

/// The board's goal: a dome over a chest. It cracks as it wears down, and when it breaks the level end is won and the
/// board moves on to the next pinball level end.
class PinballFinishLockedDome : public PinballFinishLockedFeature {
public:
    Ref<ParticleSystem> breakFx;
    Ref<Transform> domeRenderer;  ///< Pulses on every touch; its position is the middle point.
    Ref<Animator> chest;          ///< With the state "ChestOpen".
    /// The crack value, from 0 whole to 0.5 at no hit points, and on to 1 as it breaks; it stands for the four crack
    /// parameters of the dome's look.
    Subject<float> onCracked;
    Subject<> onTouched, onBroken;

    Vec3 MiddlePoint() const;
    int RemotedHp() const { return remotedHp; }
    float CrackValue() const { return crackValue; }

    void SetData(const std::string& data) override;
    void TakeDamage(float damage) override;
    /// Shows the player once how the dome cracks and heals.
    void DomeTutorialRoutine(std::function<void()> onComplete);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBallTouched(Ball& ball) override;
    void OnPinballLevelEndCompleted() override;
    void FindItems(const std::vector<Lease<LevelEditorItem>>&) override {}

private:
    void SetCrack(float value);
    void UpdateCracks();
    Routine BreakRoutine();
    Routine TutorialRoutine(std::function<void()> onComplete);
    void ShakeChest(float seconds);

    int remotedHp = 0;
    float crackValue = 0;
    Vec3 defaultDomeScale{1}, defaultChestEuler;
    Sequence domeScaleSequence, chestShakeSequence;
};

}  // namespace vorrkal
