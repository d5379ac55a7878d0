/*
 * Leads a won normal level from the win to the loading of the next one. The no-new-skin notice
 * starts `Show`, which hands other kinds of level to their own panels and otherwise goes on,
 * through a league or ladder if one is active, to `ShowResult`. There the reward, the progress to
 * the next skin and the extra coins of `domeCoinReward` appear. The player leaves through an ad
 * that multiplies the coins or through the close button, with `ads` guarding both against a second
 * click. `isShown`, `isResultShown` and `isLeagueOver` let the notices repeat or change their
 * order.
 */
#include "ui/results/SuccessPanel.h"

#include "ui/results/ChestPanel.h"

#include <fmt/format.h>
#include "engine/canvas/CanvasTweens.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "meta/league/screens/LeaderboardPopup.h"
#include "roads/finish/Finish.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "session/camera/Follower.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "session/levels/WonLevel.h"
#include "session/skins/SkinContainer.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UICurrencyMovement.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"
#include "ui/results/ChallengeLevelDynamicBar.h"
#include "ui/results/Leaderboard.h"

namespace vorrkal {

namespace {

/// Where the multiplier's badge waits, off the screen, until the bar has been stopped.
constexpr float kBadgeWaitingX = 800;

int BaseReward() { return int(Hub().GetCollectedCurrency()); }
void LoadNextLevel() { LevelLoader::Instance().LoadNextLevel(); }
void ShowWinner() { UIShopPreview::Instance()->ShowNewShopSkinWinFail(true, 1); }

void ReportPayment(int64_t coins, const std::string& source) {
    Analytics::ReportCurrencyTransaction(coins, source);
    if (const auto* finish = Scene::Current().Find<Finish>())
        Analytics::ReportCompletedLevelState(finish->CollectedFinishBallCount());
}

void Flash(Owner owner, Text& text) {
    constexpr float kSeconds = 0.25f;
    // The target is 1.2 times the present scale and the second loop runs back, so the text ends as
    // it began.
    tween::Scale(owner, text.transform, 1.2f * text.transform.LocalScale(), kSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    tween::Tint(owner, text, Color{0, 1, 0, 1}, kSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

bool SuccessPanel::IsLeaderboardActive() {
    // From start level 10 with a period of 5, the ladder comes on levels 10, 15 and 20. A period
    // of 0 can't be divided by, so it stands for the start level alone.
    const int64_t levelsSince = int64_t(LevelSystem::GetLevelIndex()) - RemoteValues::LeaderboardStartLevel();
    const int period = RemoteValues::LeaderboardFreqLevel();
    return RemoteValues::GetLeaderboardActive() && levelsSince >= 0 &&
           (period ? levelsSince % period : levelsSince) == 0;
}

bool SuccessPanel::IsNewLeaderboardActive() {
    return ConfigVars::Instance().new_leaderboard_active &&
           LevelSystem::GetLevelIndex() >= RemoteValues::LeaderboardStartLevel();
}

void SuccessPanel::Init() {
    using Events = GameEvents;
    Bus().Subscribe<Events::OnSkinNotAvailable>(this, [this] { Show(); });
    Bus().Subscribe<Events::OnSuccessPanelLeaderboardSetup>(this, [this] { ShowLeaderboard(); });
    Bus().Subscribe<Events::OnClaimableRewardAvailable>(
        this, [this](const Events::OnClaimableRewardAvailable& reward) { domeCoinReward = reward.coin; });
    Bus().Subscribe<Events::OnNewSkinAvailable>(this, [this] {
        if (!isShown) OpenClosePanel(false);  // Later on, nothing might bring it back.
    });

    InitDynamicBar();
    newSuccessPanelActive = RemoteValues::GetNewLevelSuccessActive();
    if (newSuccessPanelActive) newSuccessPanel->Init();
    if (!RemoteValues::NewShopActive()) return TargetOldShopSkin();
    targetSkinValue = &SkinContainer::Instance().NewShopGetNextSkinValue();
}

void SuccessPanel::InitDynamicBar() {
    dynamicBarActive = RemoteValues::GetDynamicBarActive();
    dynamicBar->gameObject.SetActive(dynamicBarActive);
    // Read before `StartDynamicBar` moves the badge off the screen, or the waiting place would be
    // taken for its home.
    extraXHomeX = extraXContent->AnchoredPosition().x;
}

void SuccessPanel::TargetOldShopSkin() {
    // Remembered so that `OldShopProgress` can tell later whether the next skin has changed
    // meanwhile, in which case the bar fills up.
    currentIndex = SkinContainer::Instance().GetNextSkinIndex();
    targetSkinValue = &SkinContainer::Instance().GetNextSkinValue();
    extraText->text = fmt::format("{}X", RemoteValues::GetExtraCurrency());
}

// The way to the result

void SuccessPanel::ShowLeaderboard() {
    if (CurrentLevelKind() != LevelKind::Normal) return;
    OpenClosePanel(!newSuccessPanelActive);
    // Registered before the popup is opened below. The panel may be gone by the time the league
    // hides, hence the check of `panel`.
    Bus().Fire(GameEvents::AddLeaderboardOnShown{[panel = Ref(this)] {
        const auto onHide = [panel] {
            if (panel) panel->OnLeagueHidden();
        };
        Bus().Fire(GameEvents::OnShowLeaderboard{Hub().GetCollectedBallCountOnLevelEndEnter(), onHide});
    }});
    if (!ConfigVars::Instance().new_leaderboard_active) return;
    UIManager::Instance()->ShowPopup<LeaderboardPopup>(OpenType::self_open);
}

void SuccessPanel::OnLeagueHidden() {
    // The league's end and the notice behind `Show` may come in either order. The first leaves its
    // flag, `isLeagueOver` or `isShown`, and the second opens the result.
    isLeagueOver = true;
    // The older shop's new skin may still be on offer; then `Show` comes last.
    if (isShown && !newSuccessPanelActive && IsNewLeaderboardActive()) ShowResult();
}

void SuccessPanel::Show() {
    // The notice also follows skins that were given before the win, and after it.
    if (!Hub().Outcome().IsWon()) return;
    // The first notice after the win goes through; later ones at most show the winner's preview
    // again.
    if (std::exchange(isShown, true)) {
        if (isResultShown || newSuccessPanelActive) ShowWinner();
        return;
    }
    if (CurrentLevelKind() == LevelKind::Boss) return UIManager::Instance()->ShowBossLevelSuccessPanel();
    if (CurrentLevelKind() != LevelKind::Normal) return UIManager::Instance()->ShowChallengeLevelSuccessPanel();

    OpenClosePanel(!newSuccessPanelActive);
    if (newSuccessPanelActive) return newSuccessPanel->Show();
    ShowTrophy();
    if (IsNewLeaderboardActive()) return isLeagueOver ? ShowResult() : OpenClosePanel(false);
    if (IsLeaderboardActive()) {
        leaderboard->gameObject.SetActive(true);
        return leaderboard->Show([this] { ShowResult(); });
    }
    // With no ladder to play, the score is still added. `Leaderboard::Settle` does this when the
    // ladder runs, so doing both would count the balls twice.
    Leaderboard::AddScore();
    ShowResult();
}

void SuccessPanel::ShowTrophy() {
    UIShopPreview::Instance()->HidePreview(true);
    UICameraRenderer::Instance()->ShowLeaderboard();
}

void SuccessPanel::ShowResult() {
    // The panel may have been closed meanwhile, so it is opened even on a repeated call. The guard
    // below then keeps the reward's timers and tweens from starting again.
    OpenClosePanel(true);
    if (std::exchange(isResultShown, true)) return;
    leaderboard->gameObject.SetActive(false);
    if (IsChestLevel()) logoContent->SetActive(false);
    ShowReward();
    CheckDomeReward();
}

// The result

bool SuccessPanel::IsChestLevel() const { return Hub().IsChestActive() && chestPanel; }

int64_t SuccessPanel::LevelCoins() const { return int64_t(BaseReward()) + domeCoinReward; }

void SuccessPanel::ShowReward() {
    // On a chest level the claim button is hidden and the close buttons are not brought up here;
    // the chest room follows once the progress tween has ended.
    if (IsChestLevel()) {
        claimButton->SetActive(false);
    } else {
        AutoShowCloseButtons();
        CheckAd();
    }
    if (dynamicBarActive) StartDynamicBar();
    completeContent->SetActive(true);
    ShowWinner();
    // Without the dome coins, which are added when they land. With 50 collected, 20 from the dome
    // and a factor of 5, the texts go from 50 and 250 to 70 and 350.
    ShowAmounts(BaseReward());
    PlayProgressTween();
}

void SuccessPanel::ShowAmounts(int64_t coins) {
    currencyText->text = std::to_string(coins);
    bonusCurrencyText->text = std::to_string(coins * RemoteValues::GetExtraCurrency());
}

void SuccessPanel::CheckAd() {
    adIcons.Refresh();
    // The check calls itself again after a second. Killing the pending call first keeps a single
    // chain when `onAdGone` starts it anew.
    adTween.Kill();
    adTween = tween::DelayedCall(this, 1, [this] { CheckAd(); });
}

void SuccessPanel::StartDynamicBar() {
    extraXContent->SetAnchoredX(kBadgeWaitingX);
    dynamicBar->StartDynamicBar(int(LevelCoins()));
}

void SuccessPanel::PlayProgressTween() {
    constexpr float kChestDelay = 1;
    if (!RemoteValues::NewShopActive()) return PlayProgress(0, OldShopProgress(), kChestDelay);
    if (ShopPrefManager::IsBallSkinPurchased(targetSkinValue->itemID))
        targetSkinValue = &SkinContainer::Instance().NewShopGetNextSkinValue();
    const float progress = NewShopProgress();
    // A full bar starts at 1 and stays there, yet the tween must run, as its end opens the chest
    // room.
    PlayProgress(progress < 1 ? 0 : 1, progress, kChestDelay);
}

float SuccessPanel::OldShopProgress() const {
    const SkinContainer& skins = SkinContainer::Instance();
    return skins.GetNextSkinIndex() == currentIndex ? skins.GetExpProgress() : 1;
}

float SuccessPanel::NewShopProgress() const {
    SkinContainer::Skins steps = SkinContainer::Instance().SortedSkinValues();
    std::erase_if(steps, [](const SkinValue* skin) {
        return skin->itemID != SkinContainer::kDefaultSkinID && ShopPrefManager::IsBallSkinPurchased(skin->itemID);
    });
    const auto target = std::ranges::find(steps, targetSkinValue);
    // The bar runs from the unlock level of the step before to the target's: between 5 and 10,
    // level 7 gives (7 - 5 + 1) / 5 = 0.6. A target that is first or missing is measured from the
    // first step. A span of 0, as when the target is itself that step, counts as full instead of
    // dividing by zero.
    const SkinValue& previous = target == steps.begin() || target == steps.end() ? *steps.at(0) : **std::prev(target);
    const int span = targetSkinValue->unlockLevel - previous.unlockLevel;
    return span == 0 ? 1 : Clamp01(float(LevelSystem::GetLevelIndex() - previous.unlockLevel + 1) / float(span));
}

void SuccessPanel::PlayProgress(float from, float to, float chestDelay) {
    previewImage->sprite = previewBackgroundImage->sprite = targetSkinValue->itemImage;
    const auto show = [this](float progress) {
        progressBar->SetFillAmount(progress);
        // The cast rounds down, so a bar that is not quite full doesn't read 100.
        progressText->text = fmt::format("NEXT BALL\n<size=80>%</size><size=75>{}</size>", int(progress * 100));
    };
    show(from);
    progressTween.Kill();
    progressTween = tween::Value(this, from, to, 1, show).SetEase(Ease::Linear).OnComplete([this, chestDelay] {
        if (IsChestLevel()) tween::DelayedCall(this, chestDelay, [this] { ShowChestRoom(); });
    });
}

void SuccessPanel::ShowChestRoom() {
    progressContent->SetActive(false);
    leaderboard->gameObject.SetActive(false);
    chestPanel->gameObject.SetActive(true);
    UICameraRenderer::Instance()->ShowChest();
}

void SuccessPanel::CheckDomeReward() {
    domeCoinContent->SetActive(domeCoinReward != 0);
    if (domeCoinReward == 0) return;
    domeCoinText->text = "+" + std::to_string(domeCoinReward);
    tween::DelayedCall(this, 1, [this] {
        domeRewardLabel->SetActive(false);
        domeCoinIcon->SetActive(false);
        tween::Move(this, domeCoinText->transform, bonusCurrencyText->transform.Position(), 0.3f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { OnDomeCoinsArrived(); });
    });
}

void SuccessPanel::OnDomeCoinsArrived() {
    domeCoinContent->SetActive(false);
    ShowAmounts(LevelCoins());
    if (dynamicBarActive) dynamicBar->UpdateCurrentBonus();
    Flash(this, *currencyText);
    Flash(this, *bonusCurrencyText);
}

// The two ways out

void SuccessPanel::OnClaimButtonClicked() {
    if (ads.IsBusy()) return;
    adTween.Kill();
    if (!AdFlow::IsRewardedReady()) return AdvertisementHandler::Instance()->ReportAdIsNotReady(false);
    if (!dynamicBarActive) return ShowRewardedVideo(RemoteValues::GetExtraCurrency());

    // The lock covers the badge's second of flight and comes off just before the ad is asked for.
    // The multiplier is read once the bar has stopped and is carried along, so the payment matches
    // what was shown.
    ads.Lock();
    dynamicBar->StopDynamicBar();
    const int multiplier = dynamicBar->GetCurrentMultiplier();
    PlayExtraXContentAnimation(multiplier, [this, multiplier] {
        ads.Reset();
        ShowRewardedVideo(multiplier);
    });
}

void SuccessPanel::PlayExtraXContentAnimation(int multiplier, std::function<void()> then) {
    extraXContent->SetAnchoredX(kBadgeWaitingX);
    extraXContent->transform.SetLocalScale(4);
    // Multipliers count from 1: 5 takes the fifth colour, and one without a colour makes `at`
    // throw.
    extraXContentImage->color = xContentColors.at(size_t(multiplier - 1));
    tween::Scale(this, extraXContent->transform, 1, 1).SetEase(Ease::InOutBack);
    tween::AnchoredMove(this, *extraXContent, tween::X, extraXHomeX, 1)
        .SetEase(Ease::InOutBack)
        .OnComplete(std::move(then));
}

void SuccessPanel::ShowRewardedVideo(int multiplier) {
    // The click stopped both the icon check and the bar; they start again so that the player can
    // choose anew.
    const auto onAdGone = [this] {
        CheckAd();
        if (dynamicBarActive) StartDynamicBar();
    };
    ads.ShowRewarded(
        {RewardedAdCategory::Income, RewardedAdSource::NormalLevel, "success_multiplier"},
        [this, multiplier](TBRewardedAdResult result) { OnAdResult(result, multiplier); }, onAdGone);
}

void SuccessPanel::OnAdResult(TBRewardedAdResult result, int multiplier) {
    constexpr int kFlyingCoins = 100;
    constexpr float kCoinFlightSeconds = 2;
    // Held while the coins fly, so that a click on close in those two seconds can't pay the level
    // again.
    ads.Lock();
    Analytics::ReportClaim5XButton(result);
    if (result != TBRewardedAdResult::Finished) return LoadNextLevel();

    const int64_t coins = multiplier * LevelCoins();
    WonLevel::MarkPaid();
    Currency::Instance().AddCurrency(float(coins));
    ReportPayment(coins, "bonus_currency_claimed");
    close.SetVisible(false);
    adIcons.Show(true);
    UICurrencyMovement::Instance()->AddCurrency(Hub().Follower().transform.Position(), kFlyingCoins);
    tween::DelayedCall(this, kCoinFlightSeconds, LoadNextLevel);
}

void SuccessPanel::OnCloseButtonClicked() {
    if (ads.IsBusy()) return;
    adTween.Kill();
    WonLevel::MarkPaid();
    // Under the older economy the coins were paid as they were collected. In the chest room the free chest pays them.
    const bool isPaidByChest = IsChestLevel() && chestPanel->HasPaidLevelCoins();
    // `isPaidByChest` has been read above, so a payment made here can't change it.
    if (IsChestLevel()) chestPanel->PayOwed();
    // With 50 collected and 20 dome coins, a chest that has paid leaves 20 to add; otherwise it is
    // 70.
    if (ConfigVars::Instance().is_new_economy_remotes_on)
        Currency::Instance().AddCurrency(float(isPaidByChest ? domeCoinReward : LevelCoins()));
    ReportPayment(LevelCoins(), "finish_currency_claimed");
    ads.LeaveThrough(Interstitial::Success, LoadNextLevel);
}

void AllInOneSuccessPanel::Init() {
    // Nothing is subscribed here, since `SuccessPanel` calls `Show` directly; listening as well
    // would show the result twice.
    InitDynamicBar();
    TargetOldShopSkin();
}

void AllInOneSuccessPanel::Show() {
    OpenClosePanel(true);
    leaderboard->gameObject.SetActive(true);
    // The reward below doesn't wait for the ladder, so the callback has nothing to start.
    leaderboard->Show([] { log::Info("Leaderboard animation completed"); });
    ShowReward();
}

void AllInOneSuccessPanel::PlayProgressTween() {
    PlayProgress(0, OldShopProgress(), RemoteValues::GetNewLevelSuccessChestDelay());
}

// The panel that is passed over gets no `Init` here and so doesn't hear the notices; otherwise
// both would show a result.
void SuccessPanelSelector::Init() {
    (ConfigVars::Instance().is_level_end_skin_animations_active ? AnimatedSkinsSuccessPanel : DefaultSuccessPanel)
        ->Init();
}

}  // namespace vorrkal
