#pragma once

#include "session/upgrades/UpgradeType.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class ForceUpgradeViewer;
class UpgradeButton;

/// The start screen's upgrade buttons. It sells levels, gives one upgrade that is too dear a free offer, and carries
/// out the upgrades that other screens grant. Every call for the direction upgrade does nothing while that is off.
class UpgradePanel : public Component {
public:
    /// The upgrades that are on offer, in order.
    static std::vector<UpgradeType> EnabledTypes();
    static bool IsAffordable(UpgradeType type);

    /// By UpgradeType, for each icon style. They start hidden.
    std::array<Ref<UpgradeButton>, 3> classicButtons, newStyleButtons;

    /// The one in use.
    UpgradeButton& ButtonOf(UpgradeType type) const;

    /// Raises the level `count` times, for the price of one level or for nothing.
    void Upgrade(UpgradeType type, bool decreaseCurrency, int count);
    void Decrease(UpgradeType type, int count);
    /// Makes the upgrade affordable, with a gift if need be.
    void ForceShowButton(UpgradeType type);
    /// Shows it locked, and takes its free offer away.
    void ForceHideButton(UpgradeType type);
    /// Refreshes what the buttons show.
    void CheckStatusUpgrades();

private:
    void OnCreate() override;
    void OnStart() override { CheckStatusUpgrades(); }
    void ChooseButtons();
    void SetUp();
    void ChooseFreeUpgrade();
    void CheckAdActivate();
    void CheckUpgradeTweens();
    void OnClicked(UpgradeType type);
    void OnAdResult(UpgradeType type, TBRewardedAdResult result);
    void UpgradeFromOffer(UpgradeType type, int count, int price);
    void Grant(UpgradeType type, int count, bool isPaid);
    bool& HasFreeOffer(UpgradeType type) { return hasFreeOffer[size_t(type)]; }

    std::array<Ref<UpgradeButton>, 3> buttons;
    AdFlow ads{this};
    std::array<bool, 3> hasFreeOffer{};
    bool isSetUp = false;
};

}  // namespace vorrkal
