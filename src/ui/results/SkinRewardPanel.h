#pragma once

#include "engine/canvas/Text.h"
#include "foundation/events/GameEvents.h"
#include "ui/common/AdFlow.h"
#include "ui/common/DelayedCloseButton.h"

namespace vorrkal {

/// The older shop's new-skin screen: a skin to be claimed with a rewarded ad, or one that has been given.
/// It is left by raising the no-new-skin notice, on which the scene hides it.
class SkinRewardPanel : public Component {
public:
    AdIcons adIcons;
    DelayedCloseButton close;
    Ref<Text> closeButtonText, skinNameText, bonusInformationText;
    Ref<GameObject> claimButton, claimFreeButton;

    void Init();
    void Show();
    void ClaimButtonClicked();
    void ClaimFreeButtonClicked();
    void CloseButtonClicked();

private:
    void OnDisable() override;
    void OnSkinAvailable(const GameEvents::OnOldShopSkinAvailable& record);
    void Grant(bool equips) const;

    AdFlow ads{this};
    const SkinValue* targetSkinValue = nullptr;
    bool isRewardedOpen = false;
    std::function<void()> onHide;
};

}  // namespace vorrkal
