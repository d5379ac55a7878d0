#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "roads/finish/ReachableLevelEndReward.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Ends a stage of the reachable finish, in a portal or a chest. The first ball to reach it advances the stage; the
/// level is completed once the player has gone through the stage's popups.
class RewardShrineController : public Component {
public:
    using RewardList = std::vector<ReachableLevelEndReward>;
    using Action = std::function<void()>;

    static constexpr const char* REACHABLE_LEVEL_END_SKIN_REWARD = "skin";
    static constexpr const char* REACHABLE_LEVEL_END_MONEY_REWARD = "money";

    Ref<Animator> chestAnimator;  ///< With the states "Idle" and "Open".
    Ref<Transform> portalTargetPoint;
    Ref<GameObject> shrineModel;  ///< Shown in chest stages.
    Ref<Collider> chestCollider, portalCollider;
    Template ballHitParticlePrefab;  ///< Pooled; it must go back by itself.
    std::vector<Ref<ParticleSystem>> chestOpenParticles;
    Ref<Transform> CameraPoint;
    std::vector<Ref<GameObject>> Rewards;  ///< The one at the stage's `FinishType` is shown.
    Ref<MeshRenderer> Sun;                 ///< Grows brighter as the balls near a chest.
    Ref<ParticleSystem> Confetti;

    /// The skin of that id if it is unlocked and neither owned nor `promised`, or else the first that is.
    static bool CanGiveSkinPrize(const std::string& skinID, std::string& prizeSkinID, const RewardList& promised = {});
    /// What the current stage would give now: different skins that the player lacks, then all its money in one entry.
    static RewardList GetClaimableRewards();
    /// Gives them all at once, and shows the skins one after the other. `then` runs when the last skin's popup has
    /// closed, or at once when there is none.
    static void GiveRewards(const RewardList& rewards, const Action& then);

private:
    void OnEnable() override;
    void OnDisable() override { listening.Renew(); }
    void OnPhysicsStep() override;

    void ShowStage();
    void ListenToBalls();
    float DistanceTo(const Ball& ball) const { return Distance(transform.Position(), ball.transform.Position()); }
    void SetSunAlpha(float alpha) { Sun->color = Color{}.WithAlpha(alpha); }

    void PortalLogic(Ball& ball);
    void FlyIntoPortal(Ball& ball);
    void ChestLogic(Ball& ball);
    void Celebrate();
    void EndPortalStage();
    void EndChestStage();
    void OfferRewards(const RewardList& rewards, const Action& then);
    void PortalShowNextLevelEndPopup();
    void CompleteLevel();
    /// For a popup to call, which may outlive the shrine.
    Action Later(void (RewardShrineController::*step)());

    Lease<Ball> reachedBall;  ///< The first into the finish.
    float startDistance = 0;
    bool isReached = false;
    bool isPortalEnabled = false;
    Lifetime listening;
};

}  // namespace vorrkal
