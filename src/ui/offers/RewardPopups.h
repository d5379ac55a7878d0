#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/rewards/RewardDisplay.h"
#include "roads/finish/LevelEndPopups.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

// The popups of the level ends. An opener fires the popup's event and then opens it; however the popup is closed, it
// gives what it shows and lets the opener go on.

/// The level ends' way to open their popups, which the screens hand to `LevelEndPopups`.
void OpenLevelEndPopup(LevelEndPopup popup);

/// The coins of the pinball dome.
class RewardClaimPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "RewardClaimPopupPanel";

    Ref<Text> rewardText;
    Ref<Button> claimButton;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;

    int coin = 0;
};

/// A skin, which is given and equipped as it is shown.
class ShrineRewardPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "ShrineRewardPopupPanel";

    Ref<Button> claimButton;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;

    std::string skinID;
};

/// The lock of the next reachable level end springs open.
class NewReachableLevelEndPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "NewReachableLevelEndPopupPanel";
    static constexpr const char* kClip = "animation";

    Ref<Button> onCompleteButton;
    Ref<GameObject> continueText;
    Ref<CanvasGroup> lockParent;  ///< The lock and its background.
    Ref<Animator> lockAnimation;
    float clipSeconds = 1;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;
    Routine Unlock();
};

/// The rewards of a reachable level end, which the opener grants once it is closed.
class NewReachableLevelEndRewardPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "NewReachableLevelEndRewardPopupPanel";

    Ref<RewardDisplay> display;
    Ref<Button> claimButton;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;

    RewardList rewards;
};

}  // namespace vorrkal
