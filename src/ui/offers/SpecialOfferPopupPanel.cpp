/*
 * Offers a paid jump in ball count and income to a player who has just lost. From its
 * initialization the panel listens to the bus: a loss or a win sets a stored flag, and the next
 * level load asks CanShow and opens the popup if it agrees. Showing it records the level and fixes
 * the price. Claiming fires one upgrade event for each of the two upgrades and closes the popup.
 */
#include "ui/offers/SpecialOfferPopupPanel.h"

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/SaveKeywords.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelSystem.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

namespace {

constexpr PrefText kShownLevels = SaveKeywords::SpecialOfferShownLevels;

std::vector<int> ShownLevels() {
    std::vector<int> levels;
    for (const std::string& entry : Split(kShownLevels.Get(), ',')) {
        // Splitting can yield empty entries, which are no error and are passed over. An entry that
        // does not read as a number is dropped while the rest are kept: "3,x,7" gives 3 and 7.
        if (entry.empty()) continue;
        if (const auto level = TryRead(kShownLevels.key, [&] { return ToInt(entry); })) levels.push_back(*level);
    }
    return levels;
}

bool HasThisLevel(const std::vector<int>& levels) {
    return std::ranges::count(levels, LevelSystem::GetLevelIndex()) > 0;
}

// Writes the whole list back from its parsed form, so each level is added once and unreadable
// entries vanish: "3,x,7" on level 9 is stored as "3,7,9".
void AddShownIndex() {
    std::vector<int> levels = ShownLevels();
    if (!HasThisLevel(levels)) levels.push_back(LevelSystem::GetLevelIndex());
    kShownLevels.Set(Join(levels, ","));
}

int LevelNow(UpgradeType type) { return UpgradeConfigs::Instance().GetLevel(type); }
// The remote value is a number of levels to add, not a target: level 4 with a value of 3 shows
// LVL4 and LVL7.
int LevelAfter(UpgradeType type) { return LevelNow(type) + RemoteValues::SpecialOfferUpgradeLevel(); }

void ShowLevels(const SpecialOfferPopupPanel::LevelTexts& texts, UpgradeType type) {
    texts.oldLevel->text = "LVL" + std::to_string(LevelNow(type));
    texts.newLevel->text = "LVL" + std::to_string(LevelAfter(type));
}

}  // namespace

// Needs the remote switch, a loss as the latest result, a level on the remote list, and no earlier
// showing on that level.
bool SpecialOfferPopupPanel::CanShow() {
    return RemoteValues::SpecialOfferActive() && SaveKeywords::FailedLastLevel.Get() &&
           HasThisLevel(RemoteValues::SpecialOfferLevels()) && !HasThisLevel(ShownLevels());
}

void SpecialOfferPopupPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
    noThanksButton->onClick.Subscribe(this, [this] { HidePopup(); });
    // The result is kept in the prefs and not in a field, since it is asked for when a level loads
    // later on.
    Bus().Subscribe<GameEvents::OnLevelCompleted>(this, [] { SaveKeywords::FailedLastLevel.Set(false); });
    Bus().Subscribe<GameEvents::OnLevelFailed>(this, [] { SaveKeywords::FailedLastLevel.Set(true); });
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] {
        if (CanShow()) uiManager->ShowPopup<SpecialOfferPopupPanel>(OpenType::forced_open);
    });
}

void SpecialOfferPopupPanel::OnShown() {
    TamberPopupPanel::OnShown();
    // Recorded at the showing, so an offer that is turned down also uses up its level.
    AddShownIndex();
    ShowLevels(ballCountTexts, UpgradeType::Count);
    ShowLevels(incomeTexts, UpgradeType::Income);
    // The discount is the percentage of the balance that is charged, not a part taken off: 30 on a
    // balance of 101 gives 30.3, rounded up to 31. The clamp comes before the cast, as converting
    // a double outside the range of int is undefined.
    const double share = double(Currency::Instance().CurrentCurrency()) * RemoteValues::SpecialOfferDiscount() / 100;
    price = int(std::clamp<double>(std::ceil(share), 0, INT32_MAX));
    claimButtonText->text = std::to_string(price);
    Analytics::SendEvent("special_offered");
}

void SpecialOfferPopupPanel::OnClaimButtonClicked() {
    using enum UpgradeType;
    // The price was fixed at the showing and the balance may have dropped since. In that case the
    // press does nothing and the popup stays open.
    if (Currency::Instance().CurrentCurrency() < float(price)) return;
    // Each event is charged, so the two share the price that is shown.
    Bus().Fire(GameEvents::OnUpgradeBallCount{LevelNow(Count), LevelAfter(Count), price - price / 2});
    // An odd price loses no coin to the halving: of 31, income pays 15 and ball count 16.
    Bus().Fire(GameEvents::OnUpgradeIncome{LevelNow(Income), LevelAfter(Income), price / 2});
    Analytics::SendEvent("special_success");
    HidePopup();
}

void SpecialOfferPopupPanel::OnHide() { Analytics::SendEvent("special_skipped"); }

}  // namespace vorrkal
