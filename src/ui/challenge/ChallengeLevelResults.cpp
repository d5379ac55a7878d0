/*
 * Ends a pro or puzzle level: a loss offers a retry, more lives for an ad or the way out, and a
 * win offers the prize, plain or multiplied for an ad. Both panels look up the kind of level when
 * shown and work with it until they leave. The click handlers do nothing while the ad flow is
 * busy, and it is locked while a result is carried out. A multiplied claim runs from the stopped
 * bar through the badge animation to the ad, then to payment or back to the open panel.
 */
#include "ui/challenge/ChallengeLevelResults.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/text/Strings.h"
#include "foundation/scheduling/Run.h"
#include "roads/finish/Finish.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/WonLevel.h"
#include "ui/challenge/ChallengeLevelRow.h"
#include "ui/hud/UICurrencyMovement.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"
#include "ui/results/ChallengeLevelDynamicBar.h"

namespace vorrkal {
namespace {

// The number of coins in the animation, whatever amount is paid.
constexpr int kFlyingCoins = 100;

void Reload() { LevelLoader::Instance().LoadLevelScene(); }
int LivesCount() { return RemoteValues::ChallengeLevelRetryLivesCount(); }

}  // namespace

// The fail panel

void ChallengeLevelFailPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    _retryButton->onClick.Subscribe(this, [this] { OnRetryButtonClicked(); });
    _moreLivesRWButton->onClick.Subscribe(this, [this] { OnMoreLivesRWButtonClicked(); });
    loss.continueButton->onClick.Subscribe(this, [this] { OnContinueButtonClicked(); });
    // Replaced for good: with 3 lives the mark becomes 3, and no mark is left for a later change.
    _moreLivesButtonText->text = ReplaceAll(_moreLivesButtonText->text, "<lives_count>", std::to_string(LivesCount()));
}

void ChallengeLevelFailPanel::OnShown() {
    kind = ChallengeLevelKind::Playing();
    _header->outlineWidth = 0.1f;
    _header->outlineColor = ToOutlineColor(_headerOutlineColor);
    // No kind counts as 0 lives. With 2 lives the header reads "2 LIVES LEFT!" and only the retry
    // button shows; at 0 or below it reads "NO LIVES LEFT!" and only the ad button shows.
    const int lives = kind ? kind->Status(kind->PlayingIndex()).LivesLeft : 0;
    _header->text =
        lives <= 0 ? "NO LIVES LEFT!" : std::to_string(lives) + (lives == 1 ? " LIVE LEFT!" : " LIVES LEFT!");
    _retryButton->gameObject.SetActive(lives > 0);
    _moreLivesRWButton->gameObject.SetActive(lives <= 0);
    ads.Reset();
    loss.Show(*this);
}

void ChallengeLevelFailPanel::OnRetryButtonClicked() {
    if (!kind || ads.IsBusy()) return;
    // The kind is copied into the callback, which then does not need the panel's own field. The
    // life is taken before the new attempt, and Start stands where the other exits reload.
    ads.LeaveThrough(Interstitial::Success, [kind = *kind] {
        kind.Close();
        kind.AddLives(kind.PlayingIndex(), -1);
        kind.Start(kind.PlayingIndex());
    });
}

void ChallengeLevelFailPanel::OnMoreLivesRWButtonClicked() {
    if (!kind || ads.IsBusy()) return;
    kind->IsPuzzle() ? Analytics::ReportPuzzleLevelRetryClicked() : Analytics::ReportChallengeLevelRetryClicked();
    const std::string placement = kind->Name("pro_level_more_lives", "puzzle_level_more_lives");
    ads.ShowRewarded(
        {RewardedAdCategory::Booster, RewardedAdSource::SpecialLevel, placement}, [this](TBRewardedAdResult result) {
            result == TBRewardedAdResult::Finished ? OnReplayRewardedFinished() : OnReplayRewardedSkippedOrFailed();
        });
}

// The level's loading flag is still set, so the reload builds it again.
void ChallengeLevelFailPanel::OnReplayRewardedFinished() {
    ads.Lock();
    // The record is read, changed and stored whole, so its other fields are kept. A level whose
    // reward was claimed before stays a success; otherwise it is marked failed.
    ChallengeLevelStatusData status = kind->Status(kind->PlayingIndex());
    status.Failed = !status.RewardClaimed;
    status.Success = status.RewardClaimed;
    // One life goes at once to the attempt that the reload begins: with 3 lives, 2 are stored. A
    // plain retry also takes its life before it starts.
    status.LivesLeft = LivesCount() - 1;
    kind->Store(status);
    kind->IsPuzzle() ? Analytics::ReportPuzzleLevelRetryClaimed() : Analytics::ReportChallengeLevelRetryClaimed();
    Reload();
}

void ChallengeLevelFailPanel::OnReplayRewardedSkippedOrFailed() {
    ads.Lock();
    // Closed before the reload, which would otherwise build the lost level again.
    CloseChallengeLevels();
    Reload();
}

void ChallengeLevelFailPanel::OnContinueButtonClicked() {
    if (ads.IsBusy()) return;
    CloseChallengeLevels();
    ads.LeaveThrough(Interstitial::Success, Reload);
}

// The success panel

void ChallengeLevelSuccessPanel::OnShown() {
    kind = ChallengeLevelKind::Playing();
    if (UIShopPreview* preview = UIShopPreview::Instance()) preview->HidePreview(true);
    UICameraRenderer::Instance()->DisableModels();
    AutoShowCloseButtons();
    CheckAd();
    completeContent->SetActive(true);
    if (UIShopPreview* preview = UIShopPreview::Instance()) preview->ShowNewShopSkinWinFail(true, 1);
    // Read on showing, before this panel claims anything. OnCloseButtonClicked uses it so that a
    // repeated win pays no second plain prize.
    isPrizeTaken = kind && kind->Status(kind->PlayingIndex()).RewardClaimed;
    _prize = kind ? kind->PlayingPrize() : 0;
    currencyText->text = std::to_string(_prize);
    challengeLevelDynamicBar->StartDynamicBar(_prize);
}

void ChallengeLevelSuccessPanel::AutoShowCloseButtons() {
    // A new showing starts the wait over, and an older timer cannot bring the button up early.
    autoShowTween.Kill();
    closeButton->SetActive(false);
    autoShowTween = tween::DelayedCall(this, RemoteValues::GetVisibleTimeForCloseButton(),
                                       [this] { closeButton->SetActive(true); });
}

void ChallengeLevelSuccessPanel::CheckAd() {
    adIcons.Refresh();
    // The check books itself again each second, so the icons keep up while the panel waits.
    // Killing the old timer first keeps a single chain when OnClaimRewardedSkippedOrFailed starts
    // the check anew.
    adTween.Kill();
    adTween = tween::DelayedCall(this, 1, [this] { CheckAd(); });
}

void ChallengeLevelSuccessPanel::OnClaimButtonClicked() {
    if (!kind || ads.IsBusy()) return;
    // Nothing is recorded yet: both buttons stay.
    if (!AdFlow::IsRewardedReady()) return AdvertisementHandler::Instance()->ReportAdIsNotReady(false);
    adTween.Kill();
    ads.Lock();
    // The bar must stand still from here on: the badge shows the multiplier read now, and
    // OnClaimRewardedFinished reads it again to work out the payment.
    challengeLevelDynamicBar->StopDynamicBar();
    PlayExtraXContentAnimation(challengeLevelDynamicBar->GetCurrentMultiplier(), [this] { ShowRewardedVideo(); });
}

void ChallengeLevelSuccessPanel::PlayExtraXContentAnimation(int multiplier, std::function<void()> onComplete) {
    constexpr float kSeconds = 1;
    extraXContent->gameObject.SetActive(true);
    // The starting pose is set each time, as the badge flies again after a failed ad: from x 800
    // at four times its size to x 54.2 at scale 1.
    extraXContent->SetAnchoredX(800);
    extraXContent->transform.SetLocalScale(4);
    // The multiplier is held between 1 and 3 and lowered by one for the index: 2 takes colour 1,
    // and 5 takes colour 2. The list needs three colours, since at() throws past its end.
    extraXContentImage->color = xContentColors.at(size_t(Clamp(multiplier, 1, 3) - 1));
    badgeScaleTween = tween::Scale(this, extraXContent->transform, Vec3{1}, kSeconds).SetEase(Ease::InOutBack);
    // Only this tween carries the callback. The scaling lasts the same second, so the ad comes
    // when both have run.
    badgeTween = tween::AnchoredMove(this, *extraXContent, tween::X, 54.2f, kSeconds)
                     .SetEase(Ease::InOutBack)
                     .OnComplete(std::move(onComplete));
}

void ChallengeLevelSuccessPanel::ShowRewardedVideo() {
    // The lock from the click covered the badge's flight; it is lifted here so that the ad can
    // take over the flow.
    ads.Reset();
    const std::string placement = kind->Name("pro_level_multiplier", "puzzle_level_multiplier");
    ads.ShowRewarded(
        {RewardedAdCategory::Income, RewardedAdSource::SpecialLevel, placement},
        [this](TBRewardedAdResult result) {
            result == TBRewardedAdResult::Finished ? OnClaimRewardedFinished() : OnClaimRewardedSkippedOrFailed();
        },
        [this] { OnClaimRewardedSkippedOrFailed(); });
}

void ChallengeLevelSuccessPanel::OnClaimRewardedFinished() {
    ads.Lock();
    // Also after an earlier win, whose prize then was taken.
    const int64_t amount = int64_t(_prize) * challengeLevelDynamicBar->GetCurrentMultiplier();
    // A prize of 500 at multiplier 3 pays 1500. The prize is widened to 64 bits before the
    // product, so a large one does not overflow int.
    WonLevel::Claim(amount);
    Analytics::ReportCurrencyTransaction(amount, "bonus_currency_claimed");
    ReportCompletedLevelState();
    closeButton->SetActive(false);
    adIcons.Show(true);
    kind->IsPuzzle() ? Analytics::ReportPuzzleLevelBonusClaimed() : Analytics::ReportChallengeLevelBonusClaimed();
    kind->Close();
    UICurrencyMovement::Instance()->AddCurrency(Hub().Follower().transform.Position(), kFlyingCoins);
    // Leaves two seconds for the coins to fly. The lock stays on meanwhile, so neither button can
    // pay again.
    tween::DelayedCall(this, 2, Reload);
}

// Nothing is paid or recorded, and both buttons can be used again.
void ChallengeLevelSuccessPanel::OnClaimRewardedSkippedOrFailed() {
    ads.Reset();
    extraXContent->gameObject.SetActive(false);
    challengeLevelDynamicBar->StartDynamicBar(_prize);
    CheckAd();
}

void ChallengeLevelSuccessPanel::OnCloseButtonClicked() {
    if (!kind || ads.IsBusy()) return;
    adTween.Kill();
    Analytics::ReportCurrencyTransaction(TruncateToInt(Hub().GetCollectedCurrency()), "finish_currency_claimed");
    ReportCompletedLevelState();
    // A prize taken at an earlier win passes 0, but the win still goes through Claim.
    WonLevel::Claim(isPrizeTaken ? 0 : _prize);
    kind->Close();
    ads.LeaveThrough(Interstitial::Success, Reload);
}

void ChallengeLevelSuccessPanel::ReportCompletedLevelState() const {
    // Needs the kind to be set, which both callers' paths have checked. Without a finish there is
    // no ball count, and nothing is reported.
    const Finish* finish = Hub().Finish();
    if (!finish) return;
    const int balls = finish->CollectedFinishBallCount();
    kind->IsPuzzle() ? Analytics::ReportPuzzleLevelCompleted(balls) : Analytics::ReportChallengeLevelCompleted(balls);
}

}  // namespace vorrkal
