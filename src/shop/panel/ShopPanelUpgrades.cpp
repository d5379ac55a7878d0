/*
 * Runs the upgrade side of the shop panel: the skill bars, the upgrade level, and a button that
 * gives one level at a time for currency or an ad. SetStats stores the selected skin's cost,
 * ShowUpgradeButton picks the button's face from it, and a click leads through
 * OnUpgradeButtonClicked to Upgrade. Upgrade stores the new level and goes back through
 * OnShopButtonSelect, so that bars, next cost and face are rebuilt from stored values.
 */
#include <fmt/format.h>

#include "engine/text/Numbers.h"
#include "foundation/GameConstants.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/skins/SkinContainer.h"
#include "shop/panel/ShopButton.h"
#include "shop/panel/ShopPanel.h"
#include "shop/panel/ShopPanelStat.h"

namespace vorrkal {
namespace {

constexpr const char* kUpgradeSource = "shop_upgrade";

bool IsAtHighestLevel(const SkinValue& skin) {
    return ShopPrefManager::GetBallUpgradeLevel(skin.itemID) >= RemoteValues::NewShopUpgradeMaxLevel();
}

/// Also when it has none to upgrade.
bool AreSkillsMaxed(const SkinValue& skin) {
    return std::ranges::all_of(skin.GetUpgradableSkills(), [&](const BallSkill& skill) {
        return skin.GetSkillLevel(skill.SkillId) >= RemoteValues::NewShopStatsMaxLevel();
    });
}

}  // namespace

void ShopPanel::InitializeUpgrades() {
    upgradeButton->onClick.Subscribe(this, [this] { OnUpgradeButtonClicked(); });
    speedStat->Initialize(*this, GameConstants::BALL_SKILL_SPEED);
    ballCountStat->Initialize(*this, GameConstants::BALL_SKILL_BALL_COUNT);
    incomeStat->Initialize(*this, GameConstants::BALL_SKILL_INCOME);
    luckStat->Initialize(*this, GameConstants::BALL_SKILL_LUCK);
    // No tile is selected yet, so the button starts out locked.
    DisableUpgradeButton();
}

void ShopPanel::OnUpdate() {
    if (upgradeButtonRWContent->IsActive()) upgradeAdIcons.Refresh();
}

void ShopPanel::SetStats(const std::string& itemID) {
    const SkinValue* skin = GetShopBallItemData(itemID);
    if (!skin || skin->skills.empty()) return;
    for (const auto& stat : {speedStat, ballCountStat, incomeStat, luckStat}) stat->SetGraphs(*skin);

    const int level = ShopPrefManager::GetBallUpgradeLevel(itemID), most = RemoteValues::NewShopUpgradeMaxLevel();
    upgradeLevelText->text = fmt::format("{}/{}", level, most);
    // With widths from 20 to 220, level 3 of 12 gives a fraction of 0.25 and a width of 70.
    const float width = Lerp(upgradeLevelFillImageMinMax.x, upgradeLevelFillImageMinMax.y, LevelFraction(level, most));
    upgradeLevelFillImage->SetSize({width, upgradeLevelFillImage->Size().y});

    // CanAffordUpgrade and Upgrade both work from this stored cost, so it must be set for the
    // selected skin before either runs.
    currentSelectedItemUpgradeCost = SkinContainer::GetUpgradeCost(*skin);
    upgradeButtonCostText->text = FormatDecimals(currentSelectedItemUpgradeCost, 2);
}

void ShopPanel::ShowUpgradeButton(const ShopButton& selected) {
    if (!selected.IsOwned()) return DisableUpgradeButton();
    EnableUpgradeButton();
    SetUpgradeButtonMax(AreSkillsMaxed(selected.Skin()) || IsAtHighestLevel(selected.Skin()));
}

void ShopPanel::DisableUpgradeButton() {
    ShowUpgradeFace(upgradeButtonNormalContent);
    upgradeButtonLockedImage->SetActive(true);
    upgradeButtonTween->SetActive(false);
    upgradeButton->interactable = false;
}

// Leaves interactable as it was, so SetUpgradeButtonMax has to follow and set it.
void ShopPanel::EnableUpgradeButton() {
    upgradeButtonLockedImage->SetActive(false);
    upgradeButtonTween->SetActive(true);
}

void ShopPanel::SetUpgradeButtonMax(bool allMax) {
    // A cost of 150 shows the price face at a balance of 150 or more, and the ad face below that.
    const auto& offer = CanAffordUpgrade() ? upgradeButtonNormalContent : upgradeButtonRWContent;
    ShowUpgradeFace(allMax ? upgradeButtonMaxContent : offer);
    upgradeButton->interactable = !allMax;
}

void ShopPanel::ShowUpgradeFace(const Ref<GameObject>& face) {
    for (const auto& each : {upgradeButtonNormalContent, upgradeButtonRWContent, upgradeButtonMaxContent})
        each->SetActive(each == face);
}

bool ShopPanel::CanAffordUpgrade() const {
    return currentSelectedItemUpgradeCost <= Currency::Instance().CurrentCurrency();
}

void ShopPanel::OnUpgradeButtonClicked() {
    const ShopButton* selected = currentSelectedShopButton.Get();
    if (!selected || !selected->IsOwned() || IsAtHighestLevel(selected->Skin())) return;
    if (CanAffordUpgrade()) return Upgrade(true);
    // Reached only when the balance falls short. An ad that is not finished changes no level.
    ads.ShowRewarded({RewardedAdCategory::Upgrade, RewardedAdSource::Shop, kUpgradeSource}, [this](auto result) {
        if (result == TBRewardedAdResult::Finished) Upgrade(false);
    });
}

// The level is stored and the cost deducted before OnShopButtonSelect, which replaces the cost
// with that of the next level and checks it against the new balance. Selecting earlier would
// charge the wrong amount.
void ShopPanel::Upgrade(bool isPaid) {
    Currency& currency = Currency::Instance();
    const std::string& itemID = currentSelectedShopButton->Skin().itemID;
    const int level = ShopPrefManager::GetBallUpgradeLevel(itemID) + 1;
    ShopPrefManager::SetBallUpgradeLevel(itemID, level);
    if (isPaid) {
        currency.AddCurrency(-currentSelectedItemUpgradeCost);
        // The report carries whole units while the balance loses the exact cost: 12.6 is reported
        // as -13.
        Analytics::ReportCurrencyTransaction(-std::llrint(currentSelectedItemUpgradeCost), kUpgradeSource);
        ShowBalance();
    }
    OnShopButtonSelect(*currentSelectedShopButton);
    // Selecting a tile does not rewrite its level text; OnShown does, through this call.
    RefreshShopButtons();
    Analytics::SendEvent(isPaid ? "shop_upgraded" : "shop_upgraded_rw",
                         {{"skin", itemID}, {"upgraded_level", level}, {"currency", currency.CurrentCurrency()}});
    onSkinUpgraded.Emit();
}

}  // namespace vorrkal
