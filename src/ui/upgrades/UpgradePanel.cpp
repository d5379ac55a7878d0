/*
 * Sells upgrades on the start screen: a click pays for a level, starts a rewarded ad for free
 * levels, or reports that no ad is ready. Purchases, ad rewards and offers from other screens all
 * end in Grant, which raises the level before anything reads it. ChooseButtons has to run before
 * ButtonOf is used, and clicks are ignored until SetUp has run. The balance and the free-offer
 * flags together decide which buttons are unlocked and pulse.
 */
#include "ui/upgrades/UpgradePanel.h"

#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/hub/Currency.h"
#include "session/sound/SFXPlayer.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/upgrades/ForceUpgradeViewer.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/UpgradeVFX.h"

namespace vorrkal {
namespace {

using enum UpgradeType;

// What differs between the upgrades outside their levels and prices: the ad placement, the name of
// the currency transaction, the reports and the effect.
struct UpgradeKind {
    const char* placement;
    const char* transaction;
    void (*reportLevel)(int);
    void (*reportAd)(TBRewardedAdResult);
    void (UpgradeVFX::*playEffect)();
};

const UpgradeKind& KindOf(UpgradeType type) {
    // Indexed by the value of UpgradeType, so the rows must keep the order count, income,
    // direction.
    static constexpr UpgradeKind kKinds[] = {
        {"count_upgrade", "countUpgrade_purchased", Analytics::ReportCountUpgradeButton,
         Analytics::ReportCountUpgradeButton, &UpgradeVFX::PlayCount},
        {"income_upgrade", "incomeUpgrade_purchased", Analytics::ReportIncomeUpgradeButton,
         Analytics::ReportIncomeUpgradeButton, &UpgradeVFX::PlayIncome},
        {"direction_upgrade", "directionUpgrade_purchased", Analytics::ReportDirectionUpgradeButton,
         Analytics::ReportDirectionUpgradeButton, &UpgradeVFX::PlayDirection}};
    return kKinds[size_t(type)];
}

IUpgradeItem& Item(UpgradeType type) { return UpgradeConfigs::Instance().Item(type); }
bool IsOff(UpgradeType type) { return type == Direction && !RemoteValues::DirectionUpgradeIsEnabled(); }

// Does not check the balance; a caller that needs the price to be covered has to test it first.
// The transaction is reported as a negative amount, so a price of 50 goes out as -50.
void Charge(UpgradeType type, int price) {
    Currency& currency = Currency::Instance();
    currency.SetCurrency(currency.CurrentCurrency() - float(price));
    Analytics::ReportCurrencyTransaction(-int64_t{price}, KindOf(type).transaction);
}

}  // namespace

std::vector<UpgradeType> UpgradePanel::EnabledTypes() {
    std::vector types{Count, Income, Direction};
    std::erase_if(types, IsOff);
    return types;
}

bool UpgradePanel::IsAffordable(UpgradeType type) { return Item(type).IsAvailableToUpgrade(); }

UpgradeButton& UpgradePanel::ButtonOf(UpgradeType type) const { return *buttons[size_t(type)]; }

void UpgradePanel::OnCreate() {
    // An offer may be shown, and taken, before the set-up.
    UpgradeConfigs::Instance().Init();
    // The offer names levels, not a count: going from level 5 to 7 grants 2.
    Bus().Subscribe<GameEvents::OnUpgradeBallCount>(this, [this](const GameEvents::OnUpgradeBallCount& offer) {
        UpgradeFromOffer(Count, offer.NewBallCountLevel - offer.CurrentBallCountLevel, offer.Price);
    });
    Bus().Subscribe<GameEvents::OnUpgradeIncome>(this, [this](const GameEvents::OnUpgradeIncome& offer) {
        UpgradeFromOffer(Income, offer.NewIncomeLevel - offer.CurrentIncomeLevel, offer.Price);
    });
    // The shop and the prizes change the balance while the buttons are on screen.
    Bus().Subscribe<GameEvents::OnCurrencyChange>(this, [this] {
        // Before the set-up there is nothing to refresh yet, and the count button stands for the
        // whole row when it comes to visibility.
        if (!isSetUp || !ButtonOf(Count).gameObject.IsActive()) return;
        CheckStatusUpgrades();
        CheckUpgradeTweens();
    });
    ChooseButtons();
    Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { Run::After(this, 0.02f, [this] { SetUp(); }); });
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] {
        // From here on the price and offer part of each button stays as it is, and its polling for
        // an ad ends.
        for (const UpgradeType type : EnabledTypes()) ButtonOf(type).Dispose();
    });
}

void UpgradePanel::ChooseButtons() {
    buttons = ConfigVars::Instance().new_upgrade_panel_icons ? newStyleButtons : classicButtons;
    for (const UpgradeType type : EnabledTypes()) {
        UpgradeButton& button = ButtonOf(type);
        button.gameObject.SetActive(true);
        button.EnableClick();
        button.OnClicked.Subscribe(this, [this, type] { OnClicked(type); });
    }
}

void UpgradePanel::SetUp() {
    // Opens the way for clicks and for refreshes on a change of balance.
    isSetUp = true;
    UpgradeConfigs::Instance().Init();
    ChooseFreeUpgrade();
    CheckUpgradeTweens();
    Bus().Fire<GameEvents::OnUpgradeValuesLoaded>();
}

void UpgradePanel::ChooseFreeUpgrade() {
    std::vector<UpgradeType> candidates = EnabledTypes();
    // Only an upgrade that the player cannot pay for gets the offer. When all are affordable,
    // there is none.
    std::erase_if(candidates, IsAffordable);
    if (!candidates.empty()) HasFreeOffer(Random().Pick(candidates)) = true;
    CheckStatusUpgrades();
}

void UpgradePanel::CheckAdActivate() {
    // An existing offer is kept, so a second one is not added beside it. Its flag is cleared only
    // by ForceShowButton and ForceHideButton.
    if (std::ranges::none_of(EnabledTypes(), [this](UpgradeType type) { return HasFreeOffer(type); }))
        ChooseFreeUpgrade();
}

void UpgradePanel::CheckStatusUpgrades() {
    for (const UpgradeType type : EnabledTypes()) {
        UpgradeButton& button = ButtonOf(type);
        button.UpdateLevelText(Item(type).GetLevel());
        button.UpdateCoinText(Item(type).GetCurrency());
        // Follows UpdateCoinText because a free offer overwrites the price, for example with "+3
        // FREE" for a multiplier of 3.
        button.SetUpgradeAvailable(HasFreeOffer(type), Item(type).GetMultiplier());
        button.SetLock(!IsAffordable(type) && !HasFreeOffer(type));
    }
}

void UpgradePanel::CheckUpgradeTweens() {
    for (const UpgradeType type : EnabledTypes()) {
        // Stopped for each button first, so that one which is no longer within reach comes to rest
        // at its normal scale.
        ButtonOf(type).StopTweens();
        if (IsAffordable(type) || HasFreeOffer(type)) ButtonOf(type).PlayIdlePunchTween(0.5f);
    }
}

void UpgradePanel::OnClicked(UpgradeType type) {
    if (!isSetUp || IsOff(type)) return;
    ads.Reset();
    // Money goes first: the ad is played only when the price cannot be paid.
    if (IsAffordable(type)) {
        Upgrade(type, true, 1);
    } else if (HasFreeOffer(type)) {
        ads.ShowRewarded({RewardedAdCategory::Upgrade, RewardedAdSource::NormalLevel, KindOf(type).placement},
                         [this, type](TBRewardedAdResult result) { OnAdResult(type, result); });
    } else {
        AdvertisementHandler::Instance()->ReportAdIsNotReady(false);
    }
    CheckStatusUpgrades();
}

void UpgradePanel::OnAdResult(UpgradeType type, TBRewardedAdResult result) {
    KindOf(type).reportAd(result);
    CheckStatusUpgrades();
    CheckAdActivate();
    // The button holds the multiplier of its offer, or 1 when it shows a price. An ad that was not
    // finished grants nothing, though it is reported and the buttons are refreshed.
    if (result == TBRewardedAdResult::Finished) Upgrade(type, false, std::max(1, ButtonOf(type).GetMultiplier()));
}

void UpgradePanel::Upgrade(UpgradeType type, bool decreaseCurrency, int count) {
    if (IsOff(type)) return;
    // Charged before Grant, while the item is still at the level whose price was shown. One price
    // is taken whatever the count.
    if (decreaseCurrency) Charge(type, Item(type).GetCurrency());
    // Runs after the charge, so that the lower balance decides which upgrades are too dear and may
    // get the offer.
    CheckAdActivate();
    Grant(type, count, decreaseCurrency);
    // The purchase punch replaces the idle pulse, which CheckUpgradeTweens starts again at the end
    // if the button still qualifies.
    ButtonOf(type).PlayPurchasePunchTween(0.4f, [this] { CheckUpgradeTweens(); });
}

void UpgradePanel::UpgradeFromOffer(UpgradeType type, int count, int price) {
    // A price of 0 makes it a gift: no charge, and the upgrade is reported as unpaid.
    if (price > 0) Charge(type, price);
    Grant(type, count, price > 0);
}

void UpgradePanel::Grant(UpgradeType type, int count, bool isPaid) {
    // Comes first because the refresh, the effect and the level report below all read the new
    // level.
    for (int i = 0; i < count; ++i) Item(type).IncreaseLevel();
    SFXPlayer::Instance()->PlayBuy();
    HapticFeedback::Haptic(HapticTypes::MediumImpact);
    CheckStatusUpgrades();
    (UpgradeVFX::Instance()->*KindOf(type).playEffect)();
    Analytics::ReportUpgraded(type, isPaid);
    KindOf(type).reportLevel(Item(type).GetLevel());
    // Free upgrades count too, so they also restart the wait for the forced upgrade.
    ForceUpgradeViewer::UpdateLastUpgradePurchasedLevel();
}

// Takes levels away without paying anything back.
void UpgradePanel::Decrease(UpgradeType type, int count) {
    if (IsOff(type)) return;
    for (int i = 0; i < count; ++i) Item(type).DecreaseLevel();
    CheckStatusUpgrades();
}

void UpgradePanel::ForceShowButton(UpgradeType type) {
    if (IsOff(type) || IsAffordable(type)) return;
    // Gives the full price, not just what is missing: with 30 coins and a price of 100, the player
    // ends up with 130.
    Currency::Instance().AddCurrency(float(Item(type).GetCurrency()));
    // Clears every offer, so that the button shows its price instead of a free offer.
    hasFreeOffer = {};
    CheckStatusUpgrades();
}

void UpgradePanel::ForceHideButton(UpgradeType type) {
    if (IsOff(type)) return;
    HasFreeOffer(type) = false;
    UpgradeButton& button = ButtonOf(type);
    // SetUpgradeAvailable does not write a price when the offer ends, so the text is put back
    // here.
    button.UpdateCoinText(Item(type).GetCurrency());
    button.SetUpgradeAvailable(false, Item(type).GetMultiplier());
    // A later refresh may lift this lock unless the button is also made unclickable, as
    // ForceUpgradeViewer does.
    button.SetLock(true);
}

}  // namespace vorrkal
