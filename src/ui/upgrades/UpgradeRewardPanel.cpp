/*
 * Offers a random choice of ball-count or income levels in return for a rewarded ad. Showing it
 * uses up one turn in the saved and session limits and blocks it until the next win. The size of
 * the reward comes from a sequence indexed by the saved claim count, which moves on only once a
 * reward has been given. The text, the report and the grant therefore read the same entry.
 */
#include "ui/upgrades/UpgradeRewardPanel.h"

#include <fmt/format.h>

#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteHandler.h"
#include "session/levels/LevelSystem.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/upgrades/UpgradePanel.h"

namespace vorrkal {
namespace {

constexpr PrefInt kClaimCount = SaveKeywords::UpgradeRewardClaimCount;
constexpr PrefInt kUsedCount = SaveKeywords::UpgradeRewardUsedCount;
constexpr PrefBool kShownSinceLastWin = SaveKeywords::UpgradeRewardUsed;

/// The levels that the next claim gives; the sequence's last entry repeats.
int GetRewardValue() {
    const std::vector<int> sequence = RemoteValues::GetUpgradeRewardSequenceList();
    // With the sequence 1, 2, 4 and a claim count of 3, the index becomes 2 and the reward 4. The
    // sequence needs at least one entry.
    const int index = std::clamp(kClaimCount.Get(), 0, int(sequence.size()) - 1);
    // Saving the clamped index keeps the count from running ahead of the sequence, so entries
    // added later are taken up in turn.
    kClaimCount.Set(index);
    return sequence[size_t(index)];
}

}  // namespace

bool UpgradeRewardPanel::UpgradeRewardIsUsable() const {
    const int period = RemoteValues::GetShowUpgradeRewardPopupPerLevel();
    // The period is tested before the remainder is taken, since dividing by zero is undefined. A
    // period of 5 lets level indices 0, 5 and 10 through.
    return kUsedCount.Get() < RemoteValues::RewardUpgradeShowLimit() && !kShownSinceLastWin.Get() && period > 0 &&
           LevelSystem::GetLevelIndex() % period == 0 &&
           RemoteHandler::Instance().upgradeRewardPopUpShownCount < RemoteValues::GetRewardPopupSessionLimit();
}

void UpgradeRewardPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    close.button->onClick.Subscribe(this, [this] { HidePopup(); });
    claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
    // A win makes the panel available again; until then, one showing is all there is.
    Bus().Subscribe<GameEvents::OnGameWon>(this, [] { kShownSinceLastWin.Set(false); });
}

void UpgradeRewardPanel::Show(OpenType type, OpenParameters parameters) {
    AdFlow::IsRewardedReady() ? TamberPopupPanel::Show(type, std::move(parameters)) : HidePopup();
}

void UpgradeRewardPanel::OnShown() {
    TamberPopupPanel::OnShown();
    log::Info("shown count rw upg popup: " + std::to_string(++RemoteHandler::Instance().upgradeRewardPopUpShownCount));
    tutorialPanel->HideInput();
    Setup();
    // The icons are refreshed at once and again from this callback.
    close.ShowLater([this] { adIcons.Refresh(); });
    adIcons.Refresh();
    kShownSinceLastWin.Set(true);
    kUsedCount.Set(kUsedCount.Get() + 1);
}

void UpgradeRewardPanel::OnHide() { tutorialPanel->ShowInput(); }

void UpgradeRewardPanel::Setup() {
    constexpr float kBallCountChance = 0.65f;
    // Gives balls in about 65 of 100 cases, and income in the rest.
    const bool isClone = Random().Value() <= kBallCountChance;
    rewardType = isClone ? UpgradeType::Count : UpgradeType::Income;
    titleText->text = isClone ? "EXTRA BALL" : "EXTRA INCOME";
    informationText->text = fmt::format(" <color=green><size=75>+{}</size></color> {}", GetRewardValue(),
                                        isClone ? "MORE BALLS" : "INCOME");
    cloneIcon->SetActive(isClone);
    incomeIcon->SetActive(!isClone);
}

void UpgradeRewardPanel::OnClaimButtonClicked() {
    ads.ShowRewarded(
        {RewardedAdCategory::Upgrade, RewardedAdSource::Other, "upgrade_offer"},
        [this](TBRewardedAdResult result) { OnAdResult(result); }, [this] { HidePopup(); });
}

void UpgradeRewardPanel::OnAdResult(TBRewardedAdResult result) {
    // Reported before GiveReward, which raises the claim count and would make this read the next
    // entry.
    Analytics::ReportExtraUpgradeRewarded(result, rewardType, GetRewardValue());
    if (result == TBRewardedAdResult::Finished) GiveReward();
    HidePopup();
}

void UpgradeRewardPanel::GiveReward() {
    auto* panel = Scene::Current().Find<UpgradePanel>();
    // Without an upgrade panel in the scene nothing is granted, and the claim count stays, so the
    // same reward comes up next time.
    if (!panel) return;
    panel->Upgrade(rewardType, false, GetRewardValue());
    // Raised after the grant, so that the player gets the amount that was shown.
    kClaimCount.Set(kClaimCount.Get() + 1);
}

}  // namespace vorrkal
