#pragma once

#include "engine/Ui.h"
#include "foundation/events/GameEvents.h"
#include "meta/rewards/RewardManager.h"
#include "ui/framework/TamberPanelController.h"

namespace vorrkal {

class MarbleRaceMainPanel;

/// The signs of what is going on in a level: boosters in use, the magnet's countdown, wind, a bottle throw's result.
class MainPanel : public TamberPanel {
public:
    struct Booster {
        const char* rewardID;
        Ref<Image> indicator;  ///< The latest; none until the booster is used.
    };

    Ref<GameObject> magnetCountdown;
    Ref<Image> magnetCountdownFillImage;
    Template boosterTemplate;  ///< Its root has an Image.
    Ref<Transform> boosterParent;
    Booster powerPunch{RewardManager::REWARD_KEY_POWER_PUNCH};
    Booster doubleShot{RewardManager::REWARD_KEY_DOUBLE_SHOT};
    Booster finishBall{RewardManager::REWARD_KEY_FINISH_BALL};
    Ref<GameObject> windIcon;
    Ref<Text> bottleThrowText;
    Ref<MarbleRaceMainPanel> marbleRaceMainPanel;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;

private:
    using Created = GameEvents::OnBoosterIndicatorCreated;

    void ListenToBoosters();
    void AddBoosterIndicator(Booster& booster, Ref<RectTransform> Created::*rect);
    void ShowBoosterIndicators(bool areShown);
    void ShowMagnet(bool isShown);
    void OnMagnetActivated(const GameEvents::OnMagnetActivated& magnet);
    void OnBottleBroken(const GameEvents::OnBottleThrowBottleBroken& bottle);

    Tween magnetTween, bottleTween;
    Vec3 bottleThrowTextInitScale;
    bool levelStarted = false;
};

class MainPanelController : public TamberPanelController {};

}  // namespace vorrkal
