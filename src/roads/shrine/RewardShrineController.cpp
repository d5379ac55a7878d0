/*
 * Ends a level at a portal or a chest and pays out the stage's rewards. Enabling it shows the
 * finish that the stage asks for and listens on that finish's collider; balls that touch it are
 * taken in, but isReached lets just the first start the celebration and the timed end. That end
 * works out the rewards, offers them in a popup whose callback gives them, and moves the saved
 * stage on. The level completes after the last popup has called back.
 */
#include "roads/shrine/RewardShrineController.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "foundation/scheduling/Run.h"
#include "foundation/util/ModelExtensions.h"
#include "level/data/ReachableLevelEnd.h"
#include "level/triggers/BallTrigger.h"
#include "roads/finish/LevelEndPopups.h"
#include "session/balls/GamePoolManager.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

using Shrine = RewardShrineController;

constexpr float MIN_DISTANCE = 5, SUN_MIN_ALPHA = 0.5f, SUN_MAX_ALPHA = 1;
constexpr float kCameraSeconds = 0.7f, kPortalSeconds = 3.7f;
constexpr const char* kStagesKey = "reachable_level_end_data_v2";

const ReachableLevelEndData& Stage() { return ReachableLevelEnd::Instance().CurrentLevelEndData(); }
bool IsSkin(const ReachableLevelEndReward& reward) { return reward.ID == Shrine::REACHABLE_LEVEL_END_SKIN_REWARD; }
bool IsMoney(const ReachableLevelEndReward& reward) { return reward.ID == Shrine::REACHABLE_LEVEL_END_MONEY_REWARD; }

void SumUpMoney(Shrine::RewardList& rewards) {
    // The optional tells "no readable money" from a sum of 0: amounts of 100 and 50 become one
    // entry of 150 at the end of the list, while unreadable ones are left out and may leave no
    // entry at all.
    std::optional<int64_t> sum;
    for (const auto& reward : rewards) {
        if (!IsMoney(reward)) continue;
        const auto amount = TryRead(kStagesKey, [&] { return ToInt(reward.Value); });
        if (amount) sum = sum.value_or(0) + *amount;
    }
    std::erase_if(rewards, IsMoney);
    if (sum) rewards.push_back({Shrine::REACHABLE_LEVEL_END_MONEY_REWARD, std::to_string(*sum)});
}

void GiveMoneyPrize(float amount) { Currency::Instance().AddCurrency(amount); }

/// Null when there is no such skin, or the player has it already.
SkinValue* GiveSkinPrize(const std::string& skinID) {
    SkinValue* skin = SkinContainer::Instance().GetSkin(skinID);
    if (!skin || ShopPrefManager::IsBallSkinPurchased(skinID)) return nullptr;
    ShopPrefManager::SetBallSkinPurchase(skinID);
    return skin;
}

void ShowSkinPrizes(SkinContainer::Skins skins, const Shrine::Action& then) {
    if (skins.empty()) return then();
    SkinValue* skin = skins.front();
    skins.erase(skins.begin());
    // The popup's callback carries its own copy of the remaining skins. With two skins, the first
    // popup's callback opens the second, and the second's finds an empty list and runs `then`.
    const auto showTheRest = [skins, then] { ShowSkinPrizes(skins, then); };
    Bus().Fire(GameEvents::OnNewSkinAvailable{skin, false, showTheRest, "NEW SKIN REWARD", true});
    LevelEndPopups::Open(LevelEndPopup::SkinPrize);
}

// Call this after the stage's data has been read, since it moves the index of the current stage
// on.
void AdvanceStage() {
    const ReachableLevelEnd& stages = ReachableLevelEnd::Instance();
    PlayerPrefsController::IncreaseReachableLevelEndIndex(stages.LevelCount(), stages.LoopLevelCount());
    PlayerPrefsController::IncreaseReachableLevelEndChainIndex();
    SaveKeywords::Highscore.Set(0);
}

}  // namespace

bool RewardShrineController::CanGiveSkinPrize(const std::string& skinID, std::string& prizeSkinID,
                                              const RewardList& promised) {
    SkinContainer::Skins candidates = SkinContainer::Instance().GetAllUnlockedAndNotPurchasedSkins();
    // Skins promised earlier in the same list are struck out, so two rewards cannot promise the
    // same one: if both name A and A and B are free, the first gets A and the second B.
    for (const auto& reward : promised)
        std::erase_if(candidates,
                      [&](const SkinValue* skin) { return IsSkin(reward) && skin->itemID == reward.Value; });
    const bool isNamed = std::ranges::count(candidates, skinID, &SkinValue::itemID) > 0;
    // The named skin wins while it is still free, otherwise the first free one does. With none
    // free the id is empty and the result false.
    prizeSkinID = isNamed ? skinID : candidates.empty() ? "" : candidates.front()->itemID;
    return !candidates.empty();
}

Shrine::RewardList RewardShrineController::GetClaimableRewards() {
    const ReachableLevelEndData& stage = Stage();
    RewardList claims;
    for (const auto& reward : stage.Rewards) {
        if (IsMoney(reward)) claims.push_back(reward);
        if (!IsSkin(reward)) continue;
        // The claims gathered so far are passed as already promised, so the order of the rewards
        // matters.
        if (std::string skinID; CanGiveSkinPrize(reward.Value, skinID, claims)) {
            claims.push_back({REACHABLE_LEVEL_END_SKIN_REWARD, skinID});
        } else if (stage.DefaultReward) {
            claims.push_back(*stage.DefaultReward);
        } else {
            ReportBadValue(kStagesKey, "a stage with a skin reward has no DefaultReward");
        }
    }
    // Summing waits until the loop is done because a DefaultReward may be money too.
    SumUpMoney(claims);
    return claims;
}

void RewardShrineController::GiveRewards(const RewardList& rewards, const Action& then) {
    SkinContainer::Skins given;
    for (const auto& reward : rewards) {
        // An amount that cannot be parsed counts as 0.
        if (IsMoney(reward)) GiveMoneyPrize(ParseFloat(reward.Value).value_or(0));
        // A skin that could not be given is not shown either.
        if (SkinValue* skin = IsSkin(reward) ? GiveSkinPrize(reward.Value) : nullptr) given.push_back(skin);
    }
    ShowSkinPrizes(given, then);
}

void RewardShrineController::OnEnable() {
    isReached = false;
    // This has to come before ListenToBalls, which picks its collider by the isPortalEnabled set
    // here.
    ShowStage();
    ListenToBalls();
}

void RewardShrineController::ShowStage() {
    // Type 0 is the portal and any other type the chest. A type outside Rewards leaves all of its
    // objects hidden.
    const int type = Stage().FinishType;
    for (int i = 0; i < int(Rewards.size()); ++i) Rewards[i]->SetActive(i == type);
    isPortalEnabled = type == 0;
    shrineModel->SetActive(!isPortalEnabled);
    chestCollider->SetEnabled(!isPortalEnabled);
    portalCollider->SetEnabled(isPortalEnabled);
    SetSunAlpha(isPortalEnabled ? 0 : SUN_MIN_ALPHA);
    if (isPortalEnabled) return;
    chestAnimator->Play("Idle");
    for (const auto& effect : chestOpenParticles) effect->gameObject.SetActive(false);
}

void RewardShrineController::ListenToBalls() {
    // Forgetting the ball stops OnPhysicsStep from measuring the distance to one from the level
    // before.
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(listening, [this] { reachedBall = nullptr; });
    Bus().Subscribe<GameEvents::OnReachedFinish>(listening, [this](const GameEvents::OnReachedFinish& reached) {
        reachedBall = reached.ball;
        if (reachedBall) startDistance = DistanceTo(*reachedBall);
    });
    (isPortalEnabled ? portalCollider : chestCollider)->TriggerEntered().Subscribe(listening, [this](Collider& other) {
        if (Ball* ball = RollingBallOf(other)) isPortalEnabled ? PortalLogic(*ball) : ChestLogic(*ball);
    });
}

void RewardShrineController::OnPhysicsStep() {
    if (isPortalEnabled || !reachedBall) return;
    // The sun brightens as the ball nears, from 0.5 at startDistance to 1 at 5 units: with a start
    // of 25, a ball at 15 is halfway and gives 0.75.
    SetSunAlpha(Lerp(SUN_MIN_ALPHA, SUN_MAX_ALPHA, InverseLerp(startDistance, MIN_DISTANCE, DistanceTo(*reachedBall))));
}

void RewardShrineController::PortalLogic(Ball& ball) {
    FlyIntoPortal(ball);
    // Later balls still fly in, but the exchange returns true for them and the stage ends once.
    if (std::exchange(isReached, true)) return;
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Get_Through_to_The_Portal, 1});
    Celebrate();
    Run::After(this, kPortalSeconds, [this] { EndPortalStage(); });
}

void RewardShrineController::FlyIntoPortal(Ball& ball) {
    ball.SetEaten();
    // Spreads the balls over a disc of radius 2 in the portal's own plane, so they do not all meet
    // in one point.
    const Vec3 offset = portalTargetPoint->TransformDirection({Random().InsideUnitCircle() * 2.f, 0});
    const Owner flight{this, Lease(ball)};
    tween::NewSequence(flight)
        .Append(tween::Move(flight, ball.transform, portalTargetPoint->Position() + offset, 1).SetEase(Ease::InCubic))
        .Join(tween::Scale(flight, ball.VisibleTransform(), 0, 1).SetEase(Ease::InExpo))
        .OnComplete([this, &ball] {
            // The position is read before the ball is removed.
            const Vec3 position = ball.transform.Position() + transform.Forward() * 0.75f;
            ball.Remove(false);
            GameObject& effect = GamePoolManager::Instance()->SpawnObj(ballHitParticlePrefab, position);
            effect.transform.SetLocalScale(0.35f);
        });
}

void RewardShrineController::ChestLogic(Ball& ball) {
    ball.Remove(false);
    if (std::exchange(isReached, true)) return;
    Celebrate();
    // Times hang on the clip's length: for a clip of 2 seconds the lid starts at 0.7, the
    // particles appear at 2.4, before the clip ends, and the stage ends at 4.2.
    const float openSeconds = Extensions::GetAnimationLength(*chestAnimator, "Open");
    Run::After(this, kCameraSeconds, [this] { chestAnimator->CrossFade("Open", 0.1f); });
    Run::After(this, kCameraSeconds + 0.85f * openSeconds, [this] {
        for (const auto& effect : chestOpenParticles) effect->gameObject.SetActive(true);
    });
    Run::After(this, kCameraSeconds + openSeconds + 1.5f, [this] { EndChestStage(); });
}

void RewardShrineController::Celebrate() {
    GameStatusHandler::Instance()->CameraMovement().SyncForceTarget(*CameraPoint, kCameraSeconds);
    // The confetti waits until the camera has arrived.
    Run::After(this, kCameraSeconds, [this] { Confetti->Play(); });
    Bus().Fire<GameEvents::OnLevelEndShrineReached>();
}

void RewardShrineController::EndPortalStage() {
    const bool unlocksChest = Stage().ShowChestLevelEndUnlockedPopup;
    // Rewards and popup flag are read before AdvanceStage below, after which Stage() may describe
    // the next stage.
    const RewardList rewards = GetClaimableRewards();
    if (unlocksChest) Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Unlock_Level_End_Chest, 1});
    const Action goOn = Later(unlocksChest ? &Shrine::PortalShowNextLevelEndPopup : &Shrine::CompleteLevel);
    // With nothing to claim the reward popup is skipped.
    rewards.empty() ? goOn() : OfferRewards(rewards, goOn);
    if (unlocksChest) PlayerPrefsController::SetReachableLevelEndPortalReached();
    AdvanceStage();
}

void RewardShrineController::EndChestStage() {
    // The argument is evaluated before AdvanceStage, so it still belongs to the finished stage.
    OfferRewards(GetClaimableRewards(), Later(&Shrine::CompleteLevel));
    AdvanceStage();
}

void RewardShrineController::OfferRewards(const RewardList& rewards, const Action& then) {
    // The callback keeps a copy of the list, so the player gets what was offered although the
    // stage has moved on by then.
    Bus().Fire(GameEvents::OnNewReachableLevelEndRewardPopupShown{rewards, [=] { GiveRewards(rewards, then); }});
    LevelEndPopups::Open(LevelEndPopup::StageRewards);
}

void RewardShrineController::PortalShowNextLevelEndPopup() {
    LevelEndPopups::Open(LevelEndPopup::NextStage);
    Bus().Fire(GameEvents::OnNewReachableLevelEndPopupShown{Later(&Shrine::CompleteLevel)});
}

void RewardShrineController::CompleteLevel() {
    // The short delay also lets a caller such as EndPortalStage finish AdvanceStage before the
    // level is completed.
    Run::After(this, 0.05f, [] {
        Bus().Fire<GameEvents::OnPinballLevelEndCompleted>();
        GameStatusHandler::Instance()->LevelCompleted();
    });
}

Shrine::Action RewardShrineController::Later(void (Shrine::*step)()) {
    // The Ref is tested when the callback runs, so a popup that outlives the shrine does nothing.
    return [shrine = Ref(this), step] {
        if (shrine) std::invoke(step, *shrine);
    };
}

}  // namespace vorrkal
