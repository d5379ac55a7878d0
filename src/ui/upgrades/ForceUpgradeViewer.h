#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"
#include "session/upgrades/UpgradeType.h"

namespace vorrkal {

class TutorialPanel;
class UpgradePanel;

/// Darkens the start screen and points at one upgrade until it is bought: for the lesson on upgrades, and for a player
/// who has bought none for several levels.
class ForceUpgradeViewer : public Component {
public:
    static void UpdateLastUpgradePurchasedLevel();

    Ref<UpgradePanel> upgradePanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<GameObject> background;
    Ref<Transform> handIcon;  ///< It is put on the middle of the button.

    bool ForceUpgradeIsUsable() const;
    /// On any upgrade that is affordable.
    void Show();
    void ShowCount() { ShowOn(UpgradeType::Count); }
    void Hide() { SetShown(false); }

private:
    void OnCreate() override;
    void ShowOn(UpgradeType forced);
    void OnBought();
    void SetShown(bool isShown);

    Subscription purchase, pointing;
};

}  // namespace vorrkal
