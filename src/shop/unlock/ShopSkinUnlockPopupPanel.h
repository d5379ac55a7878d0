#pragma once

#include <deque>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/events/GameEvents.h"
#include "ui/common/AdFlow.h"
#include "ui/common/DelayedCloseButton.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// Presents the skin of an `OnNewSkinAvailable`: an offer to be claimed with a rewarded ad, or a gift, which is
/// owned from that event on. With no skin to present it closes at once; the opener's `OnHide` runs in any case.
class ShopSkinUnlockPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "ShopSkinUnlockPopupPanel";

    struct SkillView {
        std::string skillID;
        Ref<Text> text;
        Ref<Image> fillImage;
    };

    Ref<Text> titleText, ballName, closeButtonText;
    Ref<Button> claimButton, claimFreeButton;
    DelayedCloseButton close;
    AdIcons adIcons;
    Ref<GameObject> purpleBG;  ///< Behind a gift.
    std::vector<SkillView> skills;
    Ref<Image> tierBorderImage;
    std::vector<Sprite> tierBorders;  ///< In the order of the tier list, and last that of the special tier.

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;
    void OnHide() override;
    void OnNewSkinAvailable(const GameEvents::OnNewSkinAvailable& record);
    void TakeNextRecord();
    void ShowTier();
    void ShowSkills();
    void OnClaimButtonClicked();
    void ClaimFree();
    void EquipAndHide(bool raisesNotice);

    AdFlow ads{this};
    std::deque<GameEvents::OnNewSkinAvailable> waiting;  ///< One for each request to open it.
    const SkinValue* unlockedSkin = nullptr;
    bool isRewardedOpen = false, callNotAvailable = false;
    bool owesNotice = false;  ///< That no new skin follows, on which the level's end goes on.
};

}  // namespace vorrkal
